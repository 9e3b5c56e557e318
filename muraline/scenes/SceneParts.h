#pragma once

#include <functional>

class DeviceProfile;
class InputSignals;
class InputTypeNames;
class MonitorMode;
class OutputColours;
class ReplyLink;
class RunningState;
class SwitchEffects;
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
    // How the scenes' replies answer the device: on the link in use.
    ReplyLink& answers;
    // The operator's language: the schedule's dialog reads it, the language combo switches it
    // (texts, tree captions and the announcement follow).
    std::function<int()> language;
    std::function<void(int language)> setLanguage;
    DeviceProfile& profile;
    WallState& wall;
    ViewNames& names;
    InputTypeNames& inputTypes;
    // The inputs' signal sizes and hot backup, which a scene stores and a called scene sets.
    InputSignals& inputSignals;
    ViewTimers& timers;
    AllotypeSettings& allotype;
    // The wall's device facts a scene reads and sets.
    RunningState& running;
    SwitchEffects& effects;
    // The settings' facts a scene carries: a saved scene reads them, a called one sets them.
    OutputColours& outputColours;
    MonitorMode& monitorMode;
    // The facts the scenes own: the device's user modes and whether the schedule runs.
    UserModeFacts& userModes;
    ScheduleRunning& schedule;
};
