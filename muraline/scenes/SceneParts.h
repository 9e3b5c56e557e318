#pragma once

class DeviceProfile;
class DeviceSession;
class InputTypeNames;
class ScheduleRunning;
class UserModeFacts;
class WallSession;
class ViewTimers;
class WallState;
struct AllotypeSettings;
struct ViewNames;

// The parts of the console the scene side reads and changes, handed over by app/ in one place.
// Each part outlives the scene side; each class of it keeps only the parts it uses.
struct SceneParts
{
    // Only for the wall side's own operations: its frames, opening rules, drawing, name files,
    // trees and the tools' settings.
    WallSession& session;
    DeviceSession& device;
    DeviceProfile& profile;
    WallState& wall;
    ViewNames& names;
    InputTypeNames& inputTypes;
    ViewTimers& timers;
    AllotypeSettings& allotype;
    // The facts the scenes own: the device's user modes and whether the schedule runs.
    UserModeFacts& userModes;
    ScheduleRunning& schedule;
};
