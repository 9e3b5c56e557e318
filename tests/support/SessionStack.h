#pragma once

#include "sources/api/InputSignals.h"
#include "wall/session/WallSession.h"

// The device session, the device profile and the wall session over one environment, built in the
// console's order: for tests that need the session without a view or controllers.
struct SessionStack
{
    SessionStack(const ViewEnvironment& environment, WallRefresh& refresh, ViewWindow window)
        : device(DeviceSessionEnvironment(environment), window),
          profile(device.Link().m_state, device.Events(), environment.models),
          inputSignals(device.Events()),
          wall(device, profile, inputSignals, environment, refresh, window)
    {}

    DeviceSession device;
    DeviceProfile profile;
    InputSignals inputSignals;
    WallSession wall;
};
