#pragma once

#include "scenes/api/ScheduleRunning.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "wall/session/WallSession.h"

// The device session, the device profile and the wall session over one environment, built in the
// console's order: for tests that need the session without a view or controllers.
struct SessionStack
{
    SessionStack(const ViewEnvironment& environment, WallRefresh& refresh, ViewWindow window)
        : device(DeviceSessionEnvironment(environment), window),
          profile(device.Link().m_state, device.Events(), environment.models),
          userModes(device.Events()), screenGaps(device.Events()),
          wall(device, profile, userModes, scheduleRunning, screenGaps, environment, refresh,
               window)
    {}

    DeviceSession device;
    DeviceProfile profile;
    // The facts of the scenes and the screens, as the console holds them.
    UserModeFacts userModes;
    ScheduleRunning scheduleRunning;
    ScreenGaps screenGaps;
    WallSession wall;
};
