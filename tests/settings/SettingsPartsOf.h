#pragma once

#include "settings/SettingsParts.h"
#include "wall/session/ViewSession.h"

// The settings' parts of a session, as the program hands them over.
inline SettingsParts SettingsPartsOf(ViewSession& session)
{
    return {session.Device(),          session.Profile(),       session.Wall(),
            session.Names(),           session.SourceRecords(), session.InputTypes(),
            session.Device().Timers(), session.Allotype(),      session};
}
