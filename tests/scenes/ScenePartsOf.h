#pragma once

#include "scenes/SceneParts.h"
#include "wall/session/WallSession.h"

// The scene side's parts of a test's session, as app/ hands them over.
inline SceneParts ScenePartsOf(WallSession& session)
{
    return {session,
            session.Device(),
            session.Profile(),
            session.Wall(),
            session.Names(),
            session.InputTypes(),
            session.Device().Timers(),
            session.Allotype(),
            session.UserModes(),
            session.Schedule()};
}
