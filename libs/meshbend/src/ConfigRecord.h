#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Writes the library's part of the channel's configuration record (kLibraryRecordBytes bytes: 53
// little-endian 16-bit words from 0x5555 0xFFFF) into record; the bytes after it are left alone.
void BuildRecord(const WarpChannelState& state, char* record);

} // namespace meshbend
