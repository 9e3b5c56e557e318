#pragma once

#include <functional>

class DeviceProfile;
class InputSignals;
class InputTypeNames;
class MonitorMode;
class OutputColours;
class ReplyLink;
class RunningState;
class ScreenGaps;
class SourceChoice;
class SourceReplyView;
class SwitchEffects;
class ScheduleRunning;
class SyncProbeAnswer;
class UserModeFacts;
class UserModeReplyView;
class ViewFrameServices;
class ViewTimers;
class WallFrames;
class WallNameFiles;
class WallRedraw;
class WallState;
class WallTrees;
struct AllotypeSettings;
struct ViewNames;

// The parts of the console the scene side reads and changes, handed over by app/ in one place.
// Each part outlives the scene side; each class of it keeps only the parts it uses.
struct SceneParts
{
    // What the wall does for a called scene and a timed task: its source trees and opening
    // rules, its redraws, its frames on the link with the notice of a closed one, and its name
    // files.
    WallTrees& trees;
    WallRedraw& redraw;
    WallFrames& frames;
    WallNameFiles& nameFiles;
    // Where a reply's source code stands among the inputs, and how many a scene stores.
    SourceReplyView& sourceReplies;
    // The names of the user modes a saving reply writes.
    UserModeReplyView& userModeReplies;
    // The frame's trees the schedule's dialog lists; null when the program handed none in.
    ViewFrameServices* frameServices;
    // The state to sync that a timed task's layout frame carries.
    const SyncProbeAnswer& syncProbe;
    // The gaps a called scene's screen groups are laid out with.
    const ScreenGaps& gaps;
    // The source a timed task's window switch takes its kind and card from.
    const SourceChoice& chosenSource;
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
