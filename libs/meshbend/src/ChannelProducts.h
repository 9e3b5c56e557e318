#pragma once

#include "WarpChannelState.h"

namespace meshbend {

enum class LatticeMode
{
    CarryOver, // the lattice follows the shift and keeps the warp
    Reset,     // every grid point goes back to its lattice position
};

// Rebuilds what an edit changes: the lattice first, then the test picture, the channel's map and
// its preview.
void RebuildChannel(WarpChannelState& state, LatticeMode mode);

// Encodes the channel's map for the controller and publishes it in map_data_dll and map_size_dll.
// A map whose encoding would not fit the published buffer is refused: its size is published as 0,
// so that nothing stale is sent, a message says why, and the result is false.
bool EncodeMap(int channel, WarpChannelState& state);

// Builds the channel's configuration record and publishes it in cfg_data_dll, with the channel's
// blend curves and colour ramps copied into the shared curve and ramp arrays.
void PublishRecord(int channel, WarpChannelState& state);

} // namespace meshbend
