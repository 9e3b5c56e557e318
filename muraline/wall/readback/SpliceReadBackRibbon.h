#pragma once

#include "device/ModelCode.h"
#include "models/ModelUiPlan.h"

// The ribbon after a state reply of the video-wall or separation kind: for the rights level 2
// category 10 shown, 11 hidden and 10 active; for the others only the active category, the
// separation model's own (SeparationCategory).
ModelUiPlan SpliceReadBackRibbon(ModelCode code, int userType);
