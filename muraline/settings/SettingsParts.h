#pragma once

class AudioSync;
class DevicePrograms;
class DeviceProfile;
class DeviceSession;
class InputSignals;
class InputTypeNames;
class OutputColours;
class RunningState;
class SourceChoice;
class ScheduleRunning;
class UserModeFacts;
class WallSession;
class ViewTimers;
class WallState;
struct AllotypeSettings;
struct SourceTreeRecords;
struct ViewNames;

// The parts of the console the settings commands work on, handed over by the program in one
// place; each command keeps only the parts it uses. Everything here outlives the commands.
struct SettingsParts
{
    DeviceSession& device;
    DeviceProfile& profile;
    WallState& wall;
    ViewNames& names;
    SourceTreeRecords& sourceRecords;
    InputTypeNames& inputTypes;
    // The inputs' flags, which the factory default sets.
    InputSignals& inputSignals;
    ViewTimers& timers;
    AllotypeSettings& allotype;
    // What the session still does itself: the frame's trees, the name and state files, the
    // opening rules, and the wall's sends and redraws.
    WallSession& session;
    // The wall's device facts the commands read or set.
    RunningState& running;
    DevicePrograms& programs;
    SourceChoice& chosenSource;
    // The settings' device facts, which the settings own.
    OutputColours& outputColours;
    AudioSync& audioSync;
    // The scenes' facts that the mode commands and the factory default set.
    UserModeFacts& userModes;
    ScheduleRunning& schedule;
};
