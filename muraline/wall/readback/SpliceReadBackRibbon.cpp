/*
 * Plans the ribbon after a read-back: at level 2 the plan is fixed, otherwise the model code
 * decides the active category.
 */
#include "wall/readback/SpliceReadBackRibbon.h"

#include "models/SeparationCategory.h"

namespace {

constexpr int kUsersLevel = 2;

} // namespace

ModelUiPlan SpliceReadBackRibbon(ModelCode code, int userType)
{
    ModelUiPlan plan;
    plan.userType = userType;
    if (userType == kUsersLevel) {
        plan.categories = {{10, true}, {11, false}};
        plan.activeCategory = 10;
    } else {
        plan.activeCategory = SeparationCategory(code);
    }
    return plan;
}
