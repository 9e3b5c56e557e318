#pragma once

#include <functional>

class AudioSync;
class DevicePrograms;
class DeviceProfile;
class InputSignals;
class InputTypeNames;
class LinkStatus;
class OutputColours;
class RunningState;
class ScreenGaps;
class SourceChoice;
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
struct DeviceLinkRef;
struct SourceTreeRecords;
struct ViewNames;

// The parts of the console the settings commands work on, beside the controller context, handed
// over by the program in one place; each command keeps only the parts it uses. Everything here
// outlives the commands, and each seam must be set.
struct SettingsParts
{
    DeviceProfile& profile;
    WallState& wall;
    ViewNames& names;
    SourceTreeRecords& sourceRecords;
    InputTypeNames& inputTypes;
    // The inputs' flags, which the factory default sets.
    InputSignals& inputSignals;
    ViewTimers& timers;
    AllotypeSettings& allotype;
    // What the wall still answers itself: the frame's source trees and the opening rules, its
    // redraws, its own frames with the link guard, and the name and state files.
    WallTrees& trees;
    WallRedraw& redraw;
    WallFrames& frames;
    WallNameFiles& nameFiles;
    // The user modes' saved flags and names written into the name file.
    UserModeReplyView& modeNames;
    // The frame's trees and status bar; null when the program handed none in.
    ViewFrameServices* frame;
    // The gaps between the screens, which the screen groups start from again.
    const ScreenGaps& gaps;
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
    // Of the device's link: which link is in use and whether it is open, and the state to sync
    // that the layout frames carry.
    const LinkStatus& linkStatus;
    const SyncProbeAnswer& syncProbe;
    // The network link as a send takes it now: the fusion reset's datagrams go on it.
    std::function<DeviceLinkRef()> networkLink;
    // Notes whether the device's echo function is on, once the factory default switched it.
    std::function<void(bool on)> setEchoOn;
};
