/*
 * Stores a channel's snapshot as the raw bytes of its struct, so the struct's layout is the file
 * format. Loading overlays the bytes on a copy of the current state and hands the copy over only
 * if FindSnapshotFault finds nothing.
 */
#include "SnapshotFile.h"

#include "DataFiles.h"
#include "SnapshotValidation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace meshbend {

std::string SnapshotFilePath(int channel)
{
    const std::string name = std::string("config_") + char('1' + channel) + ".dat";
    return DataFilePath(name.c_str());
}

void SaveSnapshotFile(int channel, const WarpSnapshot& snapshot)
{
    ReplaceFile(SnapshotFilePath(channel), &snapshot, sizeof snapshot);
}

SnapshotLoad LoadSnapshotBytes(const void* bytes, std::size_t size, WarpSnapshot& snapshot,
                               const char* origin)
{
    // Starting from the current state lets a 100-byte file change the first 100 bytes and keep the
    // rest; bytes past the struct's size are ignored.
    WarpSnapshot loaded = snapshot;
    std::memcpy(&loaded, bytes, std::min(size, sizeof loaded));
    if (const char* fault = FindSnapshotFault(loaded)) {
        std::fprintf(stderr, "%s refused, state kept: %s\n", origin, fault);
        return SnapshotLoad::Refused;
    }
    snapshot = loaded;
    return SnapshotLoad::Loaded;
}

SnapshotLoad LoadSnapshotFile(int channel, WarpSnapshot& snapshot)
{
    const std::string path = SnapshotFilePath(channel);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return SnapshotLoad::Missing;
    }
    WarpSnapshot read{};
    const std::size_t count = std::fread(&read, 1, sizeof read, file);
    // A low count alone just means a shorter file; the stream's error flag, which must be read
    // before fclose, tells a failed read apart.
    const bool readFailed = count < sizeof read && std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) {
        std::fprintf(stderr, "%s cannot be read, state kept\n", path.c_str());
        return SnapshotLoad::Refused;
    }
    return LoadSnapshotBytes(&read, count, snapshot, path.c_str());
}

} // namespace meshbend
