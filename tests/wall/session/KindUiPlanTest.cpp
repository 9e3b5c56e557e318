/*
 * Checks the frame plan that BuildKindUiPlan derives from a device kind, model code, user type and
 * the page now active. A plan lists show and hide calls and not a final state, so Shown plays
 * those calls against a frame that starts with everything visible, and the tests compare the
 * resulting sets. No session or frame is needed.
 */
#include "wall/session/KindUiPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The indexes shown after the plan's calls, from a frame that shows every one of first to last.
std::set<int> Shown(const std::vector<std::pair<int, bool>>& calls, int first, int last)
{
    // Starting full means that an index without a call stays visible. Calls are played in order,
    // so for 3 shown and then 3 hidden the result lacks 3.
    std::set<int> shown;
    for (int index = first; index <= last; ++index) {
        shown.insert(index);
    }
    for (const auto& [index, show] : calls) {
        if (show) {
            shown.insert(index);
        } else {
            shown.erase(index);
        }
    }
    return shown;
}

// One row: the three inputs that vary and the categories left visible out of 1 to 21.
struct KindCase
{
    DeviceKind kind;
    ModelCode code;
    int userType;
    std::set<int> categories;
};

TEST(KindUiPlanTest, TheCategoriesOfEachKindAndRightsLevel)
{
    // The user type can outweigh the model: code 107 leaves 18 and 20 visible at level 0, but at
    // level 2 both go and 10 takes their place.
    const KindCase cases[] = {
        {DeviceKind::Processor, 9, 0, {1, 3, 6, 9, 19}},
        {DeviceKind::Processor, 9, 2, {1, 10, 19}},
        {DeviceKind::VideoWall, 9, 1, {1, 2, 9, 19}},
        {DeviceKind::EdgeBlending, 9, 2, {1, 8, 12, 19}},
        {DeviceKind::Separation, 107, 0, {1, 18, 19, 20}},
        {DeviceKind::Separation, 101, 0, {1, 17, 19, 20}},
        {DeviceKind::Separation, 103, 1, {1, 16, 19, 20}},
        {DeviceKind::Separation, 105, 0, {1, 15, 19, 20}},
        {DeviceKind::Separation, 107, 2, {1, 10, 19}},
    };
    for (const KindCase& c : cases) {
        const ModelUiPlan plan = BuildKindUiPlan(c.kind, c.code, c.userType, 0);
        EXPECT_EQ(Shown(plan.categories, 1, 21), c.categories)
            << static_cast<int>(c.kind) << " " << c.code << " " << c.userType;
    }
    // A level outside the three keeps every category as it is.
    EXPECT_TRUE(BuildKindUiPlan(DeviceKind::Separation, 107, 5, 0).categories.empty());
}

TEST(KindUiPlanTest, ThePagesOfEachKindAndTheActivePage)
{
    const ModelUiPlan separation = BuildKindUiPlan(DeviceKind::Separation, 106, 0, 0);
    EXPECT_EQ(Shown(separation.pages, 0, 17), (std::set<int>{3, 5, 6, 9, 13, 14, 15, 16, 17}));
    EXPECT_EQ(separation.activePage, 3);
    EXPECT_TRUE(separation.arrangePageButtons);
    // Page 3 is already active here, so the plan asks for no change and gives -1. Starting from
    // page 0, as above, it gives 3. Pages 16 and 17 stay for code 106 but go for 103.
    const ModelUiPlan separation103 = BuildKindUiPlan(DeviceKind::Separation, 103, 0, 3);
    EXPECT_EQ(separation103.activePage, -1);
    EXPECT_EQ(Shown(separation103.pages, 0, 17), (std::set<int>{3, 5, 6, 9, 13, 14, 15}));

    // Page 7 already active: pages 7 and 8 are not shown again; the others go in any case.
    const ModelUiPlan fusion = BuildKindUiPlan(DeviceKind::EdgeBlending, 9, 0, 7);
    EXPECT_EQ(fusion.activePage, -1);
    for (const auto& [page, show] : fusion.pages) {
        EXPECT_FALSE(show) << page;
    }
    // The counterpart to the case above: from page 0 the plan has to move to page 7.
    EXPECT_EQ(BuildKindUiPlan(DeviceKind::EdgeBlending, 9, 0, 0).activePage, 7);

    // The processor kind moves to page 0 from page 3, and the page buttons are not rearranged.
    const ModelUiPlan processor = BuildKindUiPlan(DeviceKind::Processor, 9, 0, 3);
    EXPECT_EQ(processor.activePage, 0);
    EXPECT_FALSE(processor.arrangePageButtons);
    EXPECT_EQ(Shown(processor.pages, 0, 17), (std::set<int>{0, 4, 5, 6, 11, 13, 14, 15}));
}

} // namespace
