#pragma once

#include "WarpChannelState.h"

#include <string>

namespace meshbend {

// The text of "cfg_RTL.txt": the settings the controller's test bench loads, one "%x" value a line.
std::string BenchSettingsText(const WarpChannelState& state);

// Writes the bench files into the library's data folder: "cfg_out.dat" with the published record,
// "map_out.dat" with the map encoded and published here, and "cfg_RTL.txt". A file that cannot be
// written is skipped.
void WriteBenchFiles(int channel, WarpChannelState& state);

} // namespace meshbend
