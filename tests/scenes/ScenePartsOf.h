#pragma once

#include "SessionStack.h"
#include "scenes/SceneParts.h"

// The scene side's parts of a test's session, as app/ hands them over.
inline SceneParts ScenePartsOf(SessionStack& stack)
{
    WallSession& session = stack.wall;
    DeviceSession* const device = &session.Device();
    return {session,
            device->Answers(),
            [device] { return device->Language(); },
            [device](int language) { device->SetLanguage(language); },
            session.Profile(),
            session.Wall(),
            session.Names(),
            session.InputTypes(),
            session.Inputs(),
            device->Timers(),
            session.Allotype(),
            session.Running(),
            session.Effects(),
            stack.outputColours,
            stack.monitorMode,
            session.UserModes(),
            session.Schedule()};
}
