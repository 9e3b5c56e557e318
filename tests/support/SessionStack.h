#pragma once

#include "osd/api/OsdPictureFlags.h"
#include "scenes/api/ScheduleRunning.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "settings/api/AudioSync.h"
#include "settings/api/MonitorMode.h"
#include "settings/api/OutputColours.h"
#include "sources/api/InputSignals.h"
#include "wall/session/WallSession.h"

// The device session, the device profile and the wall session over one environment, built in the
// console's order: for tests that need the session without a view or controllers.
struct SessionStack
{
    SessionStack(const ViewEnvironment& environment, WallRefresh& refresh, ViewWindow window)
        : device(DeviceSessionEnvironment(environment), window),
          profile(device.Events(), environment.models), inputSignals(device.Events()),
          osdPictureFlags(device.Events()), outputColours(device.Events()),
          audioSync(device.Events()), monitorMode(device.Events()), userModes(device.Events()),
          screenGaps(device.Events()),
          wall(device, profile, inputSignals, userModes, scheduleRunning, screenGaps, environment,
               refresh, window, {osdPictureFlags, outputColours, audioSync, monitorMode})
    {}

    DeviceSession device;
    DeviceProfile profile;
    // The facts the console holds for their owners.
    InputSignals inputSignals;
    OsdPictureFlags osdPictureFlags;
    OutputColours outputColours;
    AudioSync audioSync;
    MonitorMode monitorMode;
    UserModeFacts userModes;
    ScheduleRunning scheduleRunning;
    ScreenGaps screenGaps;
    WallSession wall;
};
