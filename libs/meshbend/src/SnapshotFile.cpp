#include "SnapshotFile.h"

#include "DataFiles.h"
#include "SnapshotValidation.h"

#include <cstdio>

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

SnapshotLoad LoadSnapshotFile(int channel, WarpSnapshot& snapshot)
{
    const std::string path = SnapshotFilePath(channel);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return SnapshotLoad::Missing;
    }
    WarpSnapshot loaded = snapshot;
    const bool readFailed =
        std::fread(&loaded, 1, sizeof loaded, file) < sizeof loaded && std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) {
        std::fprintf(stderr, "%s cannot be read, state kept\n", path.c_str());
        return SnapshotLoad::Refused;
    }
    if (const char* fault = FindSnapshotFault(loaded)) {
        std::fprintf(stderr, "%s refused, state kept: %s\n", path.c_str(), fault);
        return SnapshotLoad::Refused;
    }
    snapshot = loaded;
    return SnapshotLoad::Loaded;
}

} // namespace meshbend
