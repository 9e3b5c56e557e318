#pragma once

#include "device/ModelCode.h"
#include "models/ModelUiPlan.h"

// The ribbon after a state reply of the video-wall or separation kind: for the rights level 2
// category 10 shown, 11 hidden and 10 active; for the others only the active category, by model:
// 101, 102, 106, 108 and 109 give 17, 103 gives 16, 107 gives 18, every other code 15.
ModelUiPlan SpliceReadBackRibbon(ModelCode code, int userType);
