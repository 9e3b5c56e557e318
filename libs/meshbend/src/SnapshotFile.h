#pragma once

#include "WarpSnapshot.h"

#include <cstddef>
#include <string>

namespace meshbend {

// "config_x.dat" in the library's data folder (DataFiles.h), x the character "1" plus the channel
// number (channels 9 to 15 give ':' to '@', which Linux file names hold).
std::string SnapshotFilePath(int channel);

// Writes the snapshot's bytes to the channel's file; the file is replaced whole or, when writing
// fails, left as it was.
void SaveSnapshotFile(int channel, const WarpSnapshot& snapshot);

enum class SnapshotLoad
{
    Loaded,
    Refused, // the file was read but its content is not sound; a message says why
    Missing, // the file cannot be opened
};

// Reads the channel's file over the snapshot: a short file replaces only the bytes it holds. The
// result must pass validation before it replaces the snapshot; otherwise the snapshot stays.
SnapshotLoad LoadSnapshotFile(int channel, WarpSnapshot& snapshot);

// The bytes of a snapshot file (size of them, any number) over the snapshot, as LoadSnapshotFile
// takes them; origin names them in the message of a refusal. Never Missing.
SnapshotLoad LoadSnapshotBytes(const void* bytes, std::size_t size, WarpSnapshot& snapshot,
                               const char* origin);

} // namespace meshbend
