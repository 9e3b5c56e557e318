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
