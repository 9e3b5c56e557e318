#pragma once

#include "settings/SettingsParts.h"
#include "wall/session/WallSession.h"

// The settings' parts of a session, as the program hands them over.
inline SettingsParts SettingsPartsOf(WallSession& session)
{
    return {session.Device(),          session.Profile(),       session.Wall(),
            session.Names(),           session.SourceRecords(), session.InputTypes(),
            session.Device().Timers(), session.Allotype(),      session,
            session.UserModes(),       session.Schedule()};
}
