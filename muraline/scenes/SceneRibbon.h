#pragma once

#include "device/ModelCode.h"
#include "models/ModelUiPlan.h"

// The switching category a called scene's layout mode takes on the ribbon: model 713 (code 4)
// has a category of its own for layout mode 2, every other case the ordinary one. Users of
// rights level 2 have their own pair of categories (10 and 11 instead of 6 and 7). The plan
// shows one of the pair, hides the other and makes the shown one active.
namespace SceneRibbon {

ModelUiPlan Plan(ModelCode modelCode, int layoutMode, int userType);

} // namespace SceneRibbon
