/*
 * Checks how three screens are placed on a wall, how a source window is divided among them, and
 * which verdict OK gives. Screens builds the values that both Check and Place take; Place pairs a
 * wall rectangle with a crop of the source for each screen, while Check tests the source window
 * against the input size before it looks at the screens.
 */
#include "screens/rules/ShapeSplice.h"

#include <gtest/gtest.h>

namespace {

using namespace ShapeSplice;

// A Screen is given as pitch, width and height. The default source fits input size 0, so Check
// then depends on the screens alone.
Values Screens(std::array<Screen, kScreens> screens, IntRect source = {0, 0, 800, 600})
{
    Values values;
    values.input = InputSize(0);
    values.source = source;
    values.screens = screens;
    return values;
}

} // namespace

TEST(ShapeSpliceTest, TheThreeWindowsShareTheSource)
{
    const Values values = Screens({Screen{5, 192, 96}, Screen{10, 96, 96}, Screen{10, 96, 96}});
    ASSERT_EQ(Check(values), Verdict::Accept);
    // The crops follow the widths in pixels, not the pitch: 192 of 384 gives screen 1 half of the
    // 800, and the others 200 each. Screen 1 takes the middle of the source, screen 2 the left
    // part and screen 3 the right.
    EXPECT_EQ(Place(values, {192, 108, 2}),
              (std::array<Placement, kScreens>{Placement{{0, 0, 192, 96}, {200, 0, 600, 600}},
                                               Placement{{192, 0, 288, 96}, {0, 0, 200, 600}},
                                               Placement{{288, 0, 384, 96}, {600, 0, 800, 600}}}));

    // A first screen wider than the first cell moves the others right; an offset source window
    // moves every crop; shares that do not divide evenly are truncated.
    const Values wide =
        Screens({Screen{5, 300, 100}, Screen{5, 50, 70}, Screen{5, 70, 40}}, {120, 10, 1120, 710});
    // The widths add up to 420 and the source is 1000 wide. Screen 2 gets 50 * 1000 / 420 = 119,
    // screen 1 gets 714 and screen 3 gets 166, so the last crop ends at 1119, one short of the
    // source edge.
    EXPECT_EQ(Place(wide, {192, 108, 2}), (std::array<Placement, kScreens>{
                                              Placement{{0, 0, 300, 100}, {239, 10, 953, 710}},
                                              Placement{{300, 0, 350, 70}, {120, 10, 239, 710}},
                                              Placement{{350, 0, 420, 40}, {953, 10, 1119, 710}}}));

    // One column: screens 2 and 3 stand below the larger of screen 1 and the first cell.
    const Values column = Screens({Screen{5, 100, 50}, Screen{5, 100, 60}, Screen{5, 100, 60}});
    const auto below = Place(column, {192, 108, 1});
    EXPECT_EQ(below[1].wallRect, (IntRect{192, 108, 292, 168}));
    EXPECT_EQ(below[2].wallRect, (IntRect{292, 108, 392, 168}));
    // Now screen 1 (100 by 50) exceeds the 64 by 30 cell in both directions, so its own corner is
    // the starting point.
    EXPECT_EQ(Place(column, {64, 30, 1})[1].wallRect, (IntRect{100, 50, 200, 110}));
}

TEST(ShapeSpliceTest, OkChecksTheSourceWindowThenTheScreens)
{
    const std::array<Screen, kScreens> screens = {Screen{5, 1, 1}, Screen{5, 1, 1},
                                                  Screen{5, 1, 1}};
    struct Row
    {
        const char* name;
        int resolution;
        IntRect source;
        Verdict verdict;
    };
    for (const Row& row : {Row{"whole 1920*1080", 12, {0, 0, 1920, 1080}, Verdict::Accept},
                           Row{"x + w past the width", 12, {120, 0, 2040, 1080}, Verdict::StayOpen},
                           Row{"x inside again", 12, {120, 0, 1920, 1080}, Verdict::Accept},
                           Row{"y + h past the height", 0, {0, 1, 800, 601}, Verdict::StayOpen},
                           Row{"no resolution", 14, {0, 0, 1, 1}, Verdict::StayOpen}}) {
        // Screens presets input size 0, so the row's resolution has to be set afterwards. The
        // three screens are valid, which leaves the verdict to the source window.
        Values values = Screens(screens, row.source);
        values.input = InputSize(row.resolution);
        EXPECT_EQ(Check(values), row.verdict) << row.name;
    }
    EXPECT_EQ(InputSize(12), QSize(1920, 1080));
    EXPECT_EQ(InputSize(-1), QSize(0, 0));

    // No pitch, no size, or a negative height (the height edits take any text): closes as Cancel.
    EXPECT_EQ(Check(Screens({})), Verdict::Cancel);
    EXPECT_EQ(Check(Screens({Screen{0, 1, 1}, Screen{5, 1, 1}, Screen{5, 1, 1}})), Verdict::Cancel);
    EXPECT_EQ(Check(Screens({Screen{5, 1, 1}, Screen{5, 1, -4}, Screen{5, 1, 1}})),
              Verdict::Cancel);
    EXPECT_EQ(Number(QStringLiteral("96")), 96);
    // One stray character spoils the whole text: the result is 0, not the leading 9.
    EXPECT_EQ(Number(QStringLiteral("9a")), 0);
}
