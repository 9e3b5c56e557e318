#include "ChannelReset.h"
#include "SnapshotFile.h"
#include "SnapshotValidation.h"
#include "WarpChannelState.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// A projector channel's configuration file as the console hands it to the warp library, in memory:
// the console passes on only whole files, and the library takes a file only when the snapshot it
// gives is sound. What it took must be sound again when checked once more.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The settings a channel has before a file is loaded: its initial ones, made once.
    static const std::unique_ptr<meshbend::WarpChannelState> initial = [] {
        auto state = std::make_unique<meshbend::WarpChannelState>();
        meshbend::ResetChannel(*state);
        return state;
    }();
    if (size != sizeof(meshbend::WarpSnapshot)) {
        return 0;
    }
    meshbend::WarpSnapshot snapshot = initial->Live();
    if (meshbend::LoadSnapshotBytes(data, size, snapshot, "input") ==
            meshbend::SnapshotLoad::Loaded &&
        meshbend::FindSnapshotFault(snapshot) != nullptr) {
        std::abort();
    }
    return 0;
}
