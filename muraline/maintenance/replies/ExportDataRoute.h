#pragma once

#include "device/ModelCode.h"
#include "link/replies/ReplyHandlerId.h"

#include <QString>

#include <cstddef>
#include <optional>

// What the user-mode export reply (EA 87) is for the connected model: a raw block of the
// device's data file (2 MiB or 8 KiB), or a user mode to store in a scene file, after the state
// decoder of the model's family when it has one.
struct ExportDataRoute
{
    enum class Kind
    {
        RawBlock,
        Scene,
    };
    Kind kind = Kind::Scene;
    std::size_t rawFileSize = 0;           // RawBlock: the size of the whole file
    std::optional<ReplyHandlerId> decoder; // Scene: the state decoder run on the frame first
};

ExportDataRoute RouteExportData(ModelCode model);

// The scene file below the model's configuration folder that a user-mode export with address
// byte n (1 to 12) fills: "/Config/UseConfig<n>.ini"; empty for any other n.
QString UserModeSceneFile(int addressByte);
