#pragma once

#include "wall/session/WallSession.h"

// The device session, the device profile and the wall session over one environment, built in the
// console's order: for tests that need the session without a view or controllers.
struct SessionStack
{
    SessionStack(const ViewEnvironment& environment, WallRefresh& refresh, ViewWindow window)
        : device(DeviceSessionEnvironment(environment), window),
          profile(device.Link().m_state, device.Events(), environment.models),
          wall(device, profile, environment, refresh, window)
    {}

    DeviceSession device;
    DeviceProfile profile;
    WallSession wall;
};
