#pragma once

#include "core/ControllerContext.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceSwitch.h"

class CurrentDevice;
class DevicePrograms;
class InputSignals;
class InputTypeNames;
class LinkStatus;
class OsdPictureFlags;
class RunningState;
class SourceChoice;
class SourceReplyView;
class SwitchEffects;
class SyncProbeAnswer;
class UserModeFacts;
class ViewFrameServices;
class ViewTimers;
class WallFrames;
class WallNameFiles;
class WallRedraw;
class WallSession;
class WallState;
class WallTrees;
class WindowMenuFlags;
struct SourceTreeRecords;
struct ViewNames;

// The parts of the console the wall's commands work on, handed over by their owner in one place;
// each command keeps only the parts it uses. Everything here outlives the commands.
struct WallParts
{
    // The registry, routes, sender, events and texts of the wall's device channel.
    ControllerContext context;
    // Whether the device answered on the wall's channel.
    const LinkStatus& linkStatus;
    ViewTimers& timers;
    // The state to sync that the layout frames carry.
    const SyncProbeAnswer& syncProbe;
    const CurrentDevice& profile;
    WallState& wall;
    ViewNames& names;
    SourceTreeRecords& sourceRecords;
    InputTypeNames& inputTypes;
    const InputSignals& inputSignals;
    SourceChoice& chosenSource;
    RunningState& running;
    DevicePrograms& programs;
    SwitchEffects& effects;
    WindowMenuFlags& windowFlags;
    UserModeFacts& userModes;
    const OsdPictureFlags& osdFlags;
    // The frame's trees and tools; null when the program handed none in.
    ViewFrameServices* frameServices;
    // What the wall answers and does itself: the source trees and opening rules, the redraws and
    // the input pane, its own frames, the name files and the source tree's items.
    WallTrees& trees;
    WallRedraw& redraw;
    WallFrames& frames;
    WallNameFiles& nameFiles;
    const SourceReplyView& sourceItems;
};

// The parts as the wall session holds them.
WallParts WallPartsOf(WallSession& session);
// The send path's and the source switch's parts of the wall's parts.
LayerSendParts LayerSendPartsOf(const WallParts& parts);
SourceSwitchParts SourceSwitchPartsOf(const WallParts& parts);
