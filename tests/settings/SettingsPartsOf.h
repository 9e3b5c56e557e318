#pragma once

#include "SessionStack.h"
#include "settings/SettingsParts.h"

// The settings' parts of a session, as the program hands them over.
inline SettingsParts SettingsPartsOf(SessionStack& stack)
{
    WallSession& session = stack.wall;
    return {session.Device(),        session.Profile(),
            session.Wall(),          session.Names(),
            session.SourceRecords(), session.InputTypes(),
            session.Inputs(),        session.Device().Timers(),
            session.Allotype(),      session,
            session.Running(),       session.Programs(),
            session.ChosenSource(),  stack.outputColours,
            stack.audioSync,         session.UserModes(),
            session.Schedule()};
}
