/*
 * Gathers what the wall's commands need from a WallSession into one bundle, and narrows that
 * bundle for the layer send path and the source switch. The bundles mostly hold references, so the
 * session must outlive whatever keeps them.
 */
#include "wall/commands/WallParts.h"

#include "wall/session/WallSession.h"

WallParts WallPartsOf(WallSession& session)
{
    DeviceSession& device = session.Device();
    // The initializers must follow the declaration order of WallParts. The last five members are
    // the session itself seen through different interfaces, so a call through one may change what
    // another answers.
    return {.context = device.Context(),
            .linkStatus = device.Status(),
            .timers = device.Timers(),
            .syncProbe = device.SyncProbe(),
            .profile = session.Profile(),
            .wall = session.Wall(),
            .names = session.Names(),
            .sourceRecords = session.SourceRecords(),
            .inputTypes = session.InputTypes(),
            .inputSignals = session.Inputs(),
            .chosenSource = session.ChosenSource(),
            .running = session.Running(),
            .programs = session.Programs(),
            .effects = session.Effects(),
            .windowFlags = session.WindowFlags(),
            .userModes = session.UserModes(),
            .osdFlags = session.OsdFlags(),
            .frameServices = session.FrameServices(),
            .trees = session,
            .redraw = session,
            .frames = session,
            .nameFiles = session,
            .sourceItems = session};
}

LayerSendParts LayerSendPartsOf(const WallParts& parts)
{
    // The member called device takes the current device profile here, not the DeviceSession that
    // WallPartsOf calls device.
    return {.sender = parts.context.sender,
            .texts = parts.context.texts,
            .device = parts.profile,
            .syncProbe = parts.syncProbe,
            .wall = parts.wall,
            .frames = parts.frames};
}

SourceSwitchParts SourceSwitchPartsOf(const WallParts& parts)
{
    return {.wall = parts.wall,
            .device = parts.profile,
            .chosenSource = parts.chosenSource,
            .inputTypes = parts.inputTypes,
            .redraw = parts.redraw};
}
