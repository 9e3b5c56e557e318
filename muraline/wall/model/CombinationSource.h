#pragma once

#include "device/DeviceKind.h"
#include "device/SourceRef.h"

class DeviceType_State;
class WallState;

// Gives every window of the combination (a non-zero id) the source, where it shows another
// source number; place and size stay. In the processor kind (with a model object) the window
// takes the crop and part flag it keeps for the new source's port. Combination 0 and an empty wall
// change nothing.
void SwitchCombinationSource(WallState& wall, int combination, const SourceRef& source,
                             DeviceKind kind, const DeviceType_State* model);
