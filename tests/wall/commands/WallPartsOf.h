#pragma once

#include "wall/commands/WallParts.h"
#include "wall/session/WallSession.h"

// The parts of the session as the program hands them to the wall's commands.
inline WallParts WallPartsOf(WallSession& session)
{
    return {.device = session.Device(),
            .profile = session.Profile(),
            .wall = session.Wall(),
            .names = session.Names(),
            .sourceRecords = session.SourceRecords(),
            .inputTypes = session.InputTypes(),
            .timers = session.Device().Timers(),
            .session = session};
}
