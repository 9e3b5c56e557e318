#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

class DeviceType_State;
struct ScreenLayout;

// Sets the output size of the layout (cellWidth, cellHeight) from its output format: in the
// processor kind the model's resolution list gives it (the current size is the custom entry's);
// the video-wall and separation kinds have one list of their own, and the edge-blending kind
// another, read with the resolution index of the current wall's screen group, whose custom sizes
// are the first (wall 1) or second (wall 2) cell's texts. An index a list lacks, and the processor
// kind without a model object, leave the size unchanged.
void FormatToResolution(DeviceKind kind, ModelCode modelCode, const DeviceType_State* model,
                        int groupResolutionIndex, ScreenLayout& layout);
