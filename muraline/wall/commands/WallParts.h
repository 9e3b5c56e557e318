#pragma once

#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceSwitch.h"

class CurrentDevice;
class DeviceSession;
class InputSignals;
class InputTypeNames;
class WallSession;
class ViewTimers;
class WallState;
struct SourceTreeRecords;
struct ViewNames;

// The parts of the console the wall's commands work on, handed over by their owner in one place;
// each command keeps only the parts it uses. Everything here outlives the commands.
struct WallParts
{
    DeviceSession& device;
    const CurrentDevice& profile;
    WallState& wall;
    ViewNames& names;
    SourceTreeRecords& sourceRecords;
    InputTypeNames& inputTypes;
    const InputSignals& inputSignals;
    ViewTimers& timers;
    // What the session still does itself: the frame's trees, the source trees and opening rules,
    // the wall's sends and redraws, the input pane, and the tools' state.
    WallSession& session;
};

// The parts as the wall session holds them.
WallParts WallPartsOf(WallSession& session);
// The send path's and the source switch's parts as the wall session holds them.
LayerSendParts LayerSendPartsOf(WallSession& session);
SourceSwitchParts SourceSwitchPartsOf(WallSession& session);
