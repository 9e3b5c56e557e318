/*
 * Checks window and picture editing in a pane with exact pixel numbers. A test places windows
 * through a PaneRig in wall pixels, aims at a press point, calls one PreeditEdit step with the new
 * pointer position and reads back the wall and canvas rectangles. The canvas starts at (56, 70)
 * and shows the usual 3840 by 2160 wall on 1000 by 560 pane pixels. Aiming has to come before a
 * drag step, because the step is measured from the last point.
 */
#include "preedit/PreeditEdit.h"

#include "PaneRig.h"
#include "RecordingMessageBox.h"
#include "models/DeviceConfigInfos.h"

#include <gtest/gtest.h>

namespace {

class PreeditEditTest : public testing::Test
{
protected:
    PaneRig rig;
};

struct HandleCase
{
    const char* name;
    QPoint point;
    int handle;
};

// Window 1 (selected) covers the top-left output, (56, 70) to (556, 350); window 2 of another
// layer covers the bottom-right one, so its top-left corner meets window 1's bottom-right.
class PreeditHandleTest : public testing::TestWithParam<HandleCase>
{};

// Corners reach one pixel further than edges: 6 pixels out from (556, 350) still gives handle 1,
// while the left edge at x 56 answers at 51 and no longer at 50. Where both zones apply the corner
// wins, so (56, 74), on the left edge but 4 pixels below the corner, gives 3 and not 5.
const HandleCase kHandleCases[] = {
    {"BottomRightCorner", {556, 350}, 1},
    {"CornerReachesSixPixels", {562, 356}, 1},
    {"CornerEndsAtSevenPixels", {563, 357}, 0},
    {"TopRightCorner", {556, 70}, 2},
    {"TopLeftCorner", {56, 70}, 3},
    {"BottomLeftCorner", {56, 350}, 4},
    {"LeftEdgeReachesFivePixels", {51, 200}, 5},
    {"LeftEdgeEndsAtSixPixels", {50, 200}, 0},
    {"CornerTakesWhereTheEdgeStops", {56, 74}, 3},
    {"RightEdge", {561, 200}, 6},
    {"BottomEdge", {300, 355}, 7},
    {"TopEdge", {300, 65}, 8},
    {"MoveZoneIsNoHandle", {300, 200}, 0},
    {"OtherLayersCornerDoesNotCount", {1056, 630}, 0},
};

} // namespace

TEST_P(PreeditHandleTest, HandlesOfTheSelectedLayerOnly)
{
    PaneRig rig;
    rig.Add(1, {0, 0, 1920, 1080});
    rig.Add(2, {1920, 1080, 3840, 2160});
    // With layer 1 selected, (1056, 630) must give 0 although it is window 2's corner. At (556,
    // 350), where two corners meet, the answer is window 1's 1, not window 2's 3.
    rig.pane.Wall().m_selectedLayer = 1;
    EXPECT_EQ(PreeditEdit::HandleAtPoint(rig.pane, GetParam().point), GetParam().handle);
}

INSTANTIATE_TEST_SUITE_P(Zones, PreeditHandleTest, testing::ValuesIn(kHandleCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PreeditEditTest, TheTopmostWindowIsSelectedButPressesFindOnlyTheSelectedLayer)
{
    // After the wall rectangle come the layer and the source. On the canvas window 1 ends at (556,
    // 350) and window 2 runs from (306, 210) to (806, 490), so the aimed point (400, 250) lies in
    // both.
    const CRectangle* bottom = rig.Add(1, {0, 0, 1920, 1080}, 1, 3);
    const CRectangle* top = rig.Add(2, {960, 540, 2880, 1620}, 2, 5);
    rig.Aim(QPoint(400, 250));
    rig.pane.Wall().m_selectedLayer = 1;
    EXPECT_EQ(PreeditEdit::SelectedWindowAtPress(rig.pane), bottom);

    // HitTopWindow() also changes state: layer 2 becomes selected and its source, 5, the current
    // one. The same press point therefore finds the other window afterwards.
    EXPECT_EQ(PreeditEdit::HitTopWindow(rig.pane), top);
    EXPECT_EQ(rig.pane.Wall().m_selectedLayer, 2);
    EXPECT_EQ(rig.pane.m_currentSource, 5);
    EXPECT_EQ(PreeditEdit::SelectedWindowAtPress(rig.pane), top);

    rig.pane.Wall().m_selectedLayer = 1;
    EXPECT_EQ(PreeditEdit::SelectedWindowAtPress(rig.pane, QPoint(800, 500)), nullptr);
}

TEST_F(PreeditEditTest, FreeWindowNumberSkipsTheNumbersOfThePanelUpToTheLayerCounter)
{
    struct Case
    {
        const char* name;
        int counter;
        std::vector<int> numbers; // windows of panel 1; negative: a hidden copy
        int expected;
    };
    // The counter bounds the search, so the result can be a number already in use: with a counter
    // of 1 and window 1 present it is still 1. In HiddenCopiesCount the answer would be 2 instead
    // of 3 if the hidden window 2 were ignored.
    const Case cases[] = {
        {"NoWindows", 0, {}, 1},
        {"CounterOfOne", 1, {1}, 1},
        {"Gap", 3, {1, 3}, 2},
        {"HiddenCopiesCount", 3, {1, -2}, 3},
        {"AllTakenGivesTheCounter", 3, {1, 2}, 3},
    };
    for (const Case& c : cases) {
        PaneRig local;
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            const int number = std::abs(c.numbers[i]);
            local.Add(number, {0, 0, 500, 500}, int(i) + 1, 1, 1, c.numbers[i] < 0);
        }
        // Another panel's window 2 does not count.
        local.Add(2, {0, 0, 500, 500}, 9, 1, 2);
        local.pane.Wall().m_layerCounter = c.counter;
        EXPECT_EQ(PreeditEdit::FreeWindowNumber(local.pane), c.expected) << c.name;
    }
}

TEST_F(PreeditEditTest, MinimumSizesCoverFiftyWallPixelsAndAZeroLayoutConvertsNothing)
{
    // 13 pane pixels are 49.9 wall pixels across, 14 are 53.8; down 12 are 46.3 and 13 are 50.1.
    EXPECT_EQ(PreeditEdit::MinWindowWidth(rig.pane), 14);
    EXPECT_EQ(PreeditEdit::MinWindowHeight(rig.pane), 13);

    CRectangle* window = rig.Add(1, {0, 0, 1920, 1080});
    rig.Aim(*window);
    const IntRect before = window->GetWallRect();
    // Without columns there is no scale between pane and wall. The width minimum then falls to 5,
    // and both the move and the band are refused with the window left as it was.
    rig.pane.Wall().m_screenLayout.columns = 0;
    rig.LayOut();
    EXPECT_FALSE(rig.pane.Scale().has_value());
    EXPECT_EQ(PreeditEdit::MinWindowWidth(rig.pane), 5);
    EXPECT_FALSE(PreeditEdit::MoveWindowStep(rig.pane, window->GetCenter() + QPoint(40, 0)));
    EXPECT_EQ(PreeditEdit::CreateWindowFromBand(rig.pane, QPoint(900, 600), false),
              PreeditEdit::BandResult::TooSmall);
    EXPECT_EQ(rig.At(0).GetWallRect(), before);
}

TEST_F(PreeditEditTest, OnlyTheLeadingEdgeSnapsWithinTwentyAheadAndFiveBehind)
{
    struct Case
    {
        const char* name;
        int startLeft;
        int dx;
        int expectedLeft;
    };
    // The neighbour's right edge is at 1920; a pane pixel is 3.84 wall pixels.
    const Case cases[] = {
        {"CaughtAhead", 1935, -1, 1920},  // 1927 after the step: 7 ahead
        {"CaughtBehind", 1920, -1, 1920}, // 1916: 4 behind
        {"TooFar", 1960, -1, 1954},       // 1954: 34 ahead
        {"MovingAwayDoesNotTestTheLeftEdge", 1935, 1, 1935},
    };
    for (const Case& c : cases) {
        PaneRig local;
        local.Add(1, {0, 0, 1920, 1080});
        // The two windows share no rows, 0 to 1080 against 1200 to 1800, and still snap: the
        // edge's position counts, not whether the windows touch.
        CRectangle* moving = local.Add(2, {c.startLeft, 1200, c.startLeft + 1000, 1800});
        local.Aim(*moving);
        // The step is taken in whole pane pixels and then turned back into wall pixels. A left
        // edge at 1935 lies 503 pixels into the canvas; one less is 502, and 502 x 3.84 gives
        // 1927, close enough to snap to 1920. Moving right gives 504 x 3.84 = 1935, and the left
        // edge, now trailing, stays there.
        ASSERT_TRUE(PreeditEdit::MoveWindowStep(local.pane, moving->GetCenter() + QPoint(c.dx, 0)))
            << c.name;
        const IntRect wall = local.Selected()->GetWallRect();
        EXPECT_EQ(wall.left, c.expectedLeft) << c.name;
        EXPECT_EQ(wall.Width(), 1000) << c.name;
        EXPECT_TRUE(local.pane.m_changed) << c.name;
    }
}

TEST_F(PreeditEditTest, TheFirstMatchingWindowInListOrderWinsOverACloserOne)
{
    const CRectangle* first = rig.Add(1, {0, 0, 1910, 1080});
    // One pixel left takes the moving window to 1927, which is 17 ahead of the neighbour at 1910
    // and 2 ahead of this one at 1925. Both are within reach, so the order of these two Add()
    // calls decides the result.
    rig.Add(2, {0, 0, 1925, 500});
    CRectangle* moving = rig.Add(3, {1935, 1200, 2935, 1800});
    rig.Aim(*moving);
    ASSERT_TRUE(PreeditEdit::MoveWindowStep(rig.pane, moving->GetCenter() - QPoint(1, 0)));
    EXPECT_EQ(rig.Selected()->GetWallRect().left, 1910);
    // The canvas edge lands on the neighbour's canvas edge.
    EXPECT_EQ(rig.Selected()->GetRect().left, first->GetRect().right);
}

TEST_F(PreeditEditTest, AWindowDraggedAgainstTheRightEndKeepsItsPaneWidthAndIsClampedToTheWall)
{
    CRectangle* window = rig.Add(1, {3000, 0, 3800, 500});
    const int width = window->GetRect().Width();
    rig.Aim(*window);
    // Fifty pixels right would carry the left edge from 837 to 887, but it stops at 848, where the
    // width of 208 still fits. That is 792 pixels into the canvas, and 792 x 3.84 gives 3041.
    ASSERT_TRUE(PreeditEdit::MoveWindowStep(rig.pane, window->GetCenter() + QPoint(50, 0)));
    EXPECT_EQ(rig.Selected()->GetRect(), (IntRect{848, 70, PaneRig::kLastX, 199}));
    EXPECT_EQ(rig.Selected()->GetRect().Width(), width);
    // 3041 + 800 would pass the wall's 3840.
    EXPECT_EQ(rig.Selected()->GetWallRect(), (IntRect{3041, 0, 3840, 500}));
    EXPECT_EQ(rig.pane.GetScreenInfo().previousWall, 1);
}

TEST_F(PreeditEditTest, ARightEdgeOnTheLastColumnTakesTheExactTotalWithUnequalCells)
{
    ScreenLayout& layout = rig.pane.Wall().m_screenLayout;
    for (int cell = 0; cell < 4; ++cell) {
        layout.cellWidthTexts[std::size_t(cell)] = cell % 2 == 0 ? "1900" : "1940";
    }
    rig.LayOut();
    // The cells are 494 and 505 pixels wide: the canvas ends at 56 + 999.
    CRectangle* window = rig.Add(1, {3000, 0, 3500, 500});
    const IntRect canvas = window->GetRect();
    rig.pane.Wall().m_selectedLayer = 1;
    rig.Aim(QPoint(canvas.right, (canvas.top + canvas.bottom) / 2));
    // The press lies on the right edge, which handle 6 drags. On the last column that edge takes
    // the wall's total of 3840, so the pixel lost by rounding the cells does not carry over to the
    // wall; the left edge keeps its 3000.
    ASSERT_TRUE(PreeditEdit::ResizeStep(rig.pane, 6, QPoint(1200, rig.pane.m_lastPoint.y())));
    EXPECT_EQ(rig.Selected()->GetRect().right, 1055);
    EXPECT_EQ(rig.Selected()->GetWallRect(), (IntRect{3000, 0, 3840, 500}));
    // The pointer is held on the canvas.
    EXPECT_EQ(rig.pane.m_lastPoint.x(), 1055);
}

TEST_F(PreeditEditTest, ARubberBandCreatesAWindowOnlyBeyondTheMinimumSize)
{
    RecordingMessageBox boxes;
    rig.Aim(QPoint(100, 100));
    // 100 to 114 is exactly the minimum width of 14: nothing.
    EXPECT_EQ(PreeditEdit::CreateWindowFromBand(rig.pane, QPoint(113, 200), false),
              PreeditEdit::BandResult::TooSmall);
    // This band is 100 pixels each way, well above the minimum, so the last argument alone leads
    // to TooSmall.
    EXPECT_EQ(PreeditEdit::CreateWindowFromBand(rig.pane, QPoint(200, 200), true),
              PreeditEdit::BandResult::TooSmall);
    ASSERT_EQ(PreeditEdit::CreateWindowFromBand(rig.pane, QPoint(114, 200), false),
              PreeditEdit::BandResult::Created);
    ASSERT_EQ(rig.Count(), 1);
    const WindowRecord& record = static_cast<const CRectangle&>(rig.At(0)).GetRecord();
    // The right and bottom edges lie one past the pointer: 114 becomes 115 and 200 becomes 201.
    // Wall values are rounded down, such as (115 - 56) x 3.84 = 226 and (201 - 70) x 2160 / 560 =
    // 505.
    EXPECT_EQ(record.canvasRect, (IntRect{100, 100, 115, 201}));
    EXPECT_EQ(record.wallRect, (IntRect{168, 115, 226, 505}));
    // A new window starts with its own place as the saved one, which is where a refused move
    // returns to.
    EXPECT_EQ(record.attributes.savedWallRect, record.wallRect);
    EXPECT_EQ(record.source, (SourceRef{0, 1, 1, 0, 0}));
    EXPECT_EQ(record.auxValue, 2);
    EXPECT_EQ(record.windowNumber, 1);
    EXPECT_EQ(record.layerIndex, 1);
    EXPECT_EQ(record.wallNumber, 1);
    EXPECT_EQ(rig.pane.Wall().m_selectedLayer, 1);
    EXPECT_EQ(rig.Selected(), &rig.At(0));
    // This rectangle is counted from the canvas corner: 100 - 56 = 44 across and 100 - 70 = 30
    // down.
    EXPECT_EQ(rig.pane.Wall().m_selectedCanvasRect, (IntRect{44, 30, 59, 131}));
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(PreeditEditTest, TheWindowLimitOfThePanelIsReportedAndHiddenCopiesDoNotCount)
{
    RecordingMessageBox boxes;
    for (int n = 1; n <= 5; ++n) {
        rig.Add(n, {0, 0, 500, 500});
    }
    // The list now holds six entries, but five visible windows still leave room for one more.
    rig.Add(5, {0, 0, 900, 900}, 5, 1, 1, true);
    rig.Aim(QPoint(600, 400));
    ASSERT_EQ(PreeditEdit::CreateWindowFromBand(rig.pane, QPoint(800, 600), false),
              PreeditEdit::BandResult::Created);
    EXPECT_EQ(rig.At(rig.Count() - 1).GetWindowNumber(), 6);

    // A refused creation must not use up a layer, so the counter is compared before and after. The
    // final seven entries are six visible windows and the hidden copy.
    const int counter = rig.pane.Wall().m_layerCounter;
    rig.Aim(QPoint(600, 400));
    EXPECT_EQ(PreeditEdit::CreateWindowFromBand(rig.pane, QPoint(800, 600), false),
              PreeditEdit::BandResult::LimitReached);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("WindowTotalText")});
    EXPECT_EQ(rig.pane.Wall().m_layerCounter, counter);
    EXPECT_EQ(rig.Count(), 7);
}

TEST_F(PreeditEditTest, APictureDraggedPastTheRightEndKeepsItsCornerOnTheCanvas)
{
    rig.pane.Wall().m_pPictureList->Append(
        std::make_unique<CBMPPicture>(900, 100, 400, 200, 3, 0, 1, 0, 0, 3456, 386, false, 56, 70,
                                      1112, 700, QStringLiteral("p.bmp")));
    rig.pane.m_currentOsd = 3;
    rig.Aim(QPoint(1000, 200));
    ASSERT_TRUE(PreeditEdit::MovePictureStep(rig.pane, QPoint(1500, 200)));
    const CBMPPicture& picture = *rig.pane.Wall().m_pPictureList->At(0);
    // Picture positions are counted from the canvas corner. Moving by 500 would give 1400, so the
    // position is held at the canvas width, 1000, which is 3840 on the wall. The corner alone is
    // bounded: the picture's size is not cut.
    EXPECT_EQ(picture.GetCanvasPos(), QPoint(1000, 100));
    EXPECT_EQ(picture.GetStart().x(), 3840);
    EXPECT_EQ(picture.GetSize(), QSize(400, 200));
    EXPECT_EQ(rig.pane.m_lastPoint, QPoint(1500, 200));
}

TEST_F(PreeditEditTest, ARefusedMoveReturnsToTheAcceptedPlaceAndAnAcceptedOneIsKept)
{
    class RefusingMoves : public DeviceConfigInfo_729
    {
    public:
        bool CanMoveWindow(const WallWindowList&, int) const override { return false; }
    };
    CRectangle* window = rig.Add(1, {0, 0, 1920, 1080});
    const IntRect canvas = window->GetRect();
    rig.Aim(*window);
    ASSERT_TRUE(PreeditEdit::MoveWindowStep(rig.pane, window->GetCenter() + QPoint(100, 50)));
    // The configuration gives its verdict at release, not during the steps. An accepted place is
    // stored in savedWallRect and becomes the one to return to.
    PreeditEdit::AcceptAtRelease(rig.pane);
    const IntRect moved = rig.Selected()->GetWallRect();
    EXPECT_NE(moved, (IntRect{0, 0, 1920, 1080}));
    EXPECT_EQ(rig.Selected()->GetAttributes().savedWallRect, moved);

    rig.pane.SetConfig(std::make_unique<RefusingMoves>());
    rig.Aim(*rig.Selected());
    ASSERT_TRUE(
        PreeditEdit::MoveWindowStep(rig.pane, rig.Selected()->GetCenter() - QPoint(100, 50)));
    PreeditEdit::AcceptAtRelease(rig.pane);
    // The window goes back to the last accepted place, not to its first one, and its canvas
    // rectangle again matches the restored wall rectangle.
    EXPECT_EQ(rig.Selected()->GetWallRect(), moved);
    EXPECT_EQ(rig.Selected()->GetRect(), CanvasRectOf(moved, *rig.pane.Scale()));
    EXPECT_NE(rig.Selected()->GetRect(), canvas);
}
