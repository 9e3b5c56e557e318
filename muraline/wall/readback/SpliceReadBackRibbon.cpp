#include "wall/readback/SpliceReadBackRibbon.h"

namespace {

constexpr int kUsersLevel = 2;

int ActiveCategory(ModelCode code)
{
    switch (code) {
    case 101:
    case 102:
    case 106:
    case 108:
    case 109:
        return 17;
    case 103:
        return 16;
    case 107:
        return 18;
    default:
        return 15;
    }
}

} // namespace

ModelUiPlan SpliceReadBackRibbon(ModelCode code, int userType)
{
    ModelUiPlan plan;
    plan.userType = userType;
    if (userType == kUsersLevel) {
        plan.categories = {{10, true}, {11, false}};
        plan.activeCategory = 10;
    } else {
        plan.activeCategory = ActiveCategory(code);
    }
    return plan;
}
