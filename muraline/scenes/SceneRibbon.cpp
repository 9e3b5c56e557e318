/*
 * Builds the ribbon plan in two independent choices: the rights level picks a pair of categories,
 * then model and layout mode decide which half of it is shown and active.
 */
#include "scenes/SceneRibbon.h"

namespace {

constexpr ModelCode kModel713 = 4;
constexpr int kOwnCategoryMode = 2;
constexpr int kUserRightsLevel = 2;

// The ordinary switching category and the 713's one of layout mode 2, per rights level.
struct CategoryPair
{
    int ordinary;
    int ownMode;
};
constexpr CategoryPair kOperatorCategories = {6, 7};
constexpr CategoryPair kUserCategories = {10, 11};

} // namespace

namespace SceneRibbon {

ModelUiPlan Plan(ModelCode modelCode, int layoutMode, int userType)
{
    const CategoryPair pair = userType == kUserRightsLevel ? kUserCategories : kOperatorCategories;
    ModelUiPlan plan;
    plan.userType = userType;
    // Both conditions must hold: code 4 in mode 2 at level 2 shows 11 and hides 10, while mode 1
    // shows 10.
    if (modelCode == kModel713 && layoutMode == kOwnCategoryMode) {
        plan.categories = {{pair.ordinary, false}, {pair.ownMode, true}};
        plan.activeCategory = pair.ownMode;
    } else {
        plan.categories = {{pair.ordinary, true}, {pair.ownMode, false}};
        plan.activeCategory = pair.ordinary;
    }
    return plan;
}

} // namespace SceneRibbon
