#include "SnapshotFile.h"

#include "SnapshotValidation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace meshbend {

SnapshotFileName SnapshotFileNameOf(int channel)
{
    SnapshotFileName name{};
    std::snprintf(name.text, sizeof name.text, "config_%c.dat", char('1' + channel));
    return name;
}

void SaveSnapshotFile(int channel, const WarpSnapshot& snapshot)
{
    const SnapshotFileName name = SnapshotFileNameOf(channel);
    char temporary[32];
    std::snprintf(temporary, sizeof temporary, "%s.XXXXXX", name.text);
    const int descriptor = mkstemp(temporary);
    if (descriptor < 0) {
        return;
    }
    // mkstemp keeps the file to its owner; a snapshot is as readable as any other written file.
    fchmod(descriptor, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        close(descriptor);
        unlink(temporary);
        return;
    }
    const bool written = std::fwrite(&snapshot, sizeof snapshot, 1, file) == 1;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary, name.text) != 0) {
        unlink(temporary);
    }
}

SnapshotLoad LoadSnapshotFile(int channel, WarpSnapshot& snapshot)
{
    const SnapshotFileName name = SnapshotFileNameOf(channel);
    std::FILE* file = std::fopen(name.text, "rb");
    if (file == nullptr) {
        return SnapshotLoad::Missing;
    }
    WarpSnapshot loaded = snapshot;
    const bool readFailed =
        std::fread(&loaded, 1, sizeof loaded, file) < sizeof loaded && std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) {
        std::fprintf(stderr, "%s cannot be read, state kept\n", name.text);
        return SnapshotLoad::Refused;
    }
    if (const char* fault = FindSnapshotFault(loaded)) {
        std::fprintf(stderr, "%s refused, state kept: %s\n", name.text, fault);
        return SnapshotLoad::Refused;
    }
    snapshot = loaded;
    return SnapshotLoad::Loaded;
}

} // namespace meshbend
