/*
 * Checks which of two paired ribbon categories SceneRibbon::Plan shows for a model, a mode and a
 * user type. Each row names the hidden and the shown category, and the test builds the expected
 * list from them.
 */
#include "scenes/SceneRibbon.h"

#include <gtest/gtest.h>

namespace {

struct RibbonCase
{
    const char* name;
    ModelCode model;
    int mode;
    int userType;
    int hidden;
    int shown;
};

class SceneRibbonTest : public testing::TestWithParam<RibbonCase>
{};

TEST_P(SceneRibbonTest, OneCategoryOfThePairIsShownAndActive)
{
    const RibbonCase& c = GetParam();
    const ModelUiPlan plan = SceneRibbon::Plan(c.model, c.mode, c.userType);
    // The plan lists the pair by ascending number, whichever is shown: hidden 6 and shown 7 give
    // {6, false}, {7, true}, while hidden 7 and shown 6 give {6, true}, {7, false}.
    const std::vector<std::pair<int, bool>> expected =
        c.shown > c.hidden ? std::vector<std::pair<int, bool>>{{c.hidden, false}, {c.shown, true}}
                           : std::vector<std::pair<int, bool>>{{c.shown, true}, {c.hidden, false}};
    EXPECT_EQ(plan.categories, expected);
    EXPECT_EQ(plan.activeCategory, c.shown);
    EXPECT_TRUE(plan.pages.empty());
    EXPECT_TRUE(plan.panels.empty());
}

// For model code 4 the mode swaps the shown half of the pair, and user type 2 moves from the pair
// 6 and 7 to 10 and 11. Codes 5 and 20 show in mode 2 the half that code 4 shows in mode 1.
INSTANTIATE_TEST_SUITE_P(Cases, SceneRibbonTest,
                         testing::Values(RibbonCase{"Model713Mode2", 4, 2, 0, 6, 7},
                                         RibbonCase{"Model713Mode2AdvancedUser", 4, 2, 1, 6, 7},
                                         RibbonCase{"Model713Mode2User", 4, 2, 2, 10, 11},
                                         RibbonCase{"Model713Mode1", 4, 1, 0, 7, 6},
                                         RibbonCase{"Model713Mode1User", 4, 1, 2, 11, 10},
                                         RibbonCase{"Model717Mode2", 5, 2, 0, 7, 6},
                                         RibbonCase{"Model729Mode2User", 20, 2, 2, 11, 10}),
                         [](const testing::TestParamInfo<RibbonCase>& row) {
                             // The row name becomes part of the test name, so it must be unique
                             // and hold just letters and digits.
                             return std::string(row.param.name);
                         });

} // namespace
