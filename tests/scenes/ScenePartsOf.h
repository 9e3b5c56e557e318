/*
 * Lets a test build the scene side's parts from a SessionStack without app/. One wall session
 * fills several parts under different roles, its device supplies the probe, answers, timers and
 * language, and the stack itself supplies the output colours and the monitor mode.
 */
#pragma once

#include "SessionStack.h"
#include "scenes/SceneParts.h"

// The scene side's parts of a test's session, as app/ hands them over.
inline SceneParts ScenePartsOf(SessionStack& stack)
{
    WallSession& session = stack.wall;
    // The two language lambdas copy this pointer, so they stay valid after the return, but only as
    // long as the stack's session lives.
    DeviceSession* const device = &session.Device();
    // Designated initialisers must follow the order in which SceneParts declares its members.
    return {.trees = session,
            .redraw = session,
            .frames = session,
            .nameFiles = session,
            .sourceReplies = session,
            .userModeReplies = session,
            .frameServices = session.FrameServices(),
            .syncProbe = device->SyncProbe(),
            .gaps = session.Gaps(),
            .chosenSource = session.ChosenSource(),
            .answers = device->Answers(),
            .language = [device] { return device->Language(); },
            .setLanguage = [device](int language) { device->SetLanguage(language); },
            .profile = session.Profile(),
            .wall = session.Wall(),
            .names = session.Names(),
            .inputTypes = session.InputTypes(),
            .inputSignals = session.Inputs(),
            .timers = device->Timers(),
            .allotype = session.Allotype(),
            .running = session.Running(),
            .effects = session.Effects(),
            .outputColours = stack.outputColours,
            .monitorMode = stack.monitorMode,
            .userModes = session.UserModes(),
            .schedule = session.Schedule()};
}
