#include "wall/commands/WallParts.h"

#include "wall/session/WallSession.h"

WallParts WallPartsOf(WallSession& session)
{
    return {.device = session.Device(),
            .profile = session.Profile(),
            .wall = session.Wall(),
            .names = session.Names(),
            .sourceRecords = session.SourceRecords(),
            .inputTypes = session.InputTypes(),
            .inputSignals = session.Inputs(),
            .timers = session.Device().Timers(),
            .session = session};
}

LayerSendParts LayerSendPartsOf(WallSession& session)
{
    return {.sender = session.Device().Sender(),
            .texts = session.Device().Texts(),
            .device = session.Profile(),
            .syncProbe = session.Device().SyncProbe(),
            .wall = session.Wall(),
            .frames = session};
}

SourceSwitchParts SourceSwitchPartsOf(WallSession& session)
{
    return {.wall = session.Wall(),
            .device = session.Profile(),
            .chosenSource = session.ChosenSource(),
            .inputTypes = session.InputTypes(),
            .redraw = session};
}
