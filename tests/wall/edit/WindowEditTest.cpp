/*
 * Checks moving and resizing a window with the pointer, and the rule check on release. A step
 * takes the pointer's travel since the anchor, changes the canvas rectangle, clamps it to the
 * image, converts it to wall pixels and then lets edges snap to neighbours. The anchor and the
 * wall's last mouse point carry over to the next step. Moves leave the saved wall rectangle alone;
 * the release either renews it or goes back to it.
 */
#include "wall/edit/WindowEdit.h"

#include "EditRig.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"

#include <gtest/gtest.h>

namespace {

class WindowEditTest : public testing::Test
{
protected:
    // The window being edited, selected, with the pointer pressed at press.
    CRectangle* Press(int number, IntRect wallRect, QPoint press)
    {
        CRectangle* window = rig.Add(number, wallRect);
        rig.wall.m_selectedLayer = window->GetLayerIndex();
        rig.wall.m_lastMousePoint = press;
        anchor = press;
        return window;
    }
    EditContext Context() const { return {rig.frame, false, nullptr, false, {}}; }
    const CRectangle& Selected() const { return *rig.wall.m_pSelectedWindow; }

    EditRig rig;
    QPoint anchor;
};

} // namespace

TEST_F(WindowEditTest, AMovePastTheLeftEdgeStopsAtTheOriginKeepingItsSizes)
{
    // Canvas (108, 86) to (316, 200).
    Press(1, {200, 100, 1000, 540}, {200, 150});
    // The travel of -150 would put the left edge at -42, so it stops at 56. The wall top changes
    // from 100 to 96 although the pointer stayed level, because it is converted back from a whole
    // canvas pixel.
    EXPECT_TRUE(MoveWindow(rig.wall, Context(), anchor, {50, 150}));
    const IntRect canvas = Selected().GetRect();
    EXPECT_EQ(canvas.left, 56);
    EXPECT_EQ(canvas.Width(), 208);
    // Left and top are converted back from the canvas (top 85 is 96 wall pixels), the sizes kept.
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{0, 96, 800, 536}));
    EXPECT_EQ(anchor, QPoint(50, 150));
    EXPECT_EQ(rig.wall.m_lastMousePoint, QPoint(50, 150));
    // The pointer where it was: nothing changes.
    EXPECT_FALSE(MoveWindow(rig.wall, Context(), anchor, {50, 150}));
}

TEST_F(WindowEditTest, AMovePastTheRightEdgeClampsTheWallRectangle)
{
    Press(1, {2840, 0, 3840, 540}, {900, 100});
    EXPECT_TRUE(MoveWindow(rig.wall, Context(), anchor, {950, 100}));
    EXPECT_EQ(Selected().GetRect().right, 1056);
    // The wall left is converted from the canvas (truncated), the width kept.
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{2837, 0, 3837, 540}));
}

TEST_F(WindowEditTest, AMoveSnapsTheLeadingEdgeAndDropsTheCompanions)
{
    rig.Add(1, {0, 0, 960, 540});
    CRectangle* moving = Press(2, {1000, 0, 1960, 540}, {400, 100});
    WindowRecord companion = moving->GetRecord();
    companion.hidden = 1;
    // The companion goes in front of its window, at index 1, sharing its number and layer. A move
    // drops it, so the window can no longer be restored to it.
    rig.wall.m_pWindowList->Insert(1, std::make_unique<CRectangle>(companion));
    // Five canvas pixels left: the wall left 979 comes within 20 of the neighbour's 960.
    EXPECT_TRUE(MoveWindow(rig.wall, Context(), anchor, {395, 100}));
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{960, 0, 1920, 540}));
    EXPECT_EQ(Selected().GetRect().left, rig.At(0).GetRect().right);
    ASSERT_EQ(rig.wall.m_pWindowList->Count(), 2);
    EXPECT_FALSE(rig.At(1).IsHidden());
}

TEST_F(WindowEditTest, TheRightEdgeOnTheImagesLastPixelTakesTheTotalWidth)
{
    CRectangle* window = Press(1, {0, 0, 1000, 540}, {0, 0});
    // The canvas rectangle is known only once the window is added, so the press point is set again
    // here and in the tests below.
    rig.wall.m_lastMousePoint = {window->GetRect().right, 130};
    anchor = rig.wall.m_lastMousePoint;
    // Grip 6 is the right edge. The pointer at 2000 is cut to 1056, which is 1000 canvas pixels
    // into the image and so the full 3840.
    EXPECT_TRUE(ResizeWindow(rig.wall, Context(), 6, anchor, {2000, 130}));
    EXPECT_EQ(Selected().GetRect().right, 1056);
    EXPECT_EQ(Selected().GetWallRect().right, 3840);
    EXPECT_EQ(anchor, QPoint(1056, 130)); // clamped into the image
}

TEST_F(WindowEditTest, AResizeKeepsTheMinimumWidthAndAnInwardEdgeNeverSnaps)
{
    rig.Add(1, {0, 0, 960, 540});
    // Canvas left 316; dragging it right, past the right edge.
    CRectangle* window = Press(2, {1000, 0, 1960, 540}, {0, 0});
    // Copied, because the resize may replace the window that the pointer refers to.
    const IntRect before = window->GetRect();
    rig.wall.m_lastMousePoint = {before.left, 130};
    anchor = rig.wall.m_lastMousePoint;
    EXPECT_TRUE(ResizeWindow(rig.wall, Context(), 5, anchor, {before.right + 50, 130}));
    // 14 canvas pixels is the smallest width of at least 50 wall pixels at this scale.
    EXPECT_EQ(Selected().GetRect().left, before.right - 14);
    EXPECT_EQ(Selected().GetRect().right, before.right);

    // Inward, towards the neighbour's right edge at 960 from 965: the left edge moves in only.
    CRectangle* second = Press(3, {965, 600, 2000, 1000}, {0, 0});
    const IntRect canvas = second->GetRect();
    rig.wall.m_lastMousePoint = {canvas.left, canvas.top + 30};
    anchor = rig.wall.m_lastMousePoint;
    EXPECT_TRUE(ResizeWindow(rig.wall, Context(), 5, anchor, {canvas.left + 1, canvas.top + 30}));
    // One pixel inward gives 252 x 3.84 = 967.68, cut to 967. That is 7 from the neighbour's 960
    // and would be caught if an inward edge could snap.
    EXPECT_EQ(Selected().GetWallRect().left, WallOf(rig.frame.x, canvas.left + 1));
}

TEST_F(WindowEditTest, AnOutwardCornerSnapsBothEdges)
{
    rig.Add(1, {2000, 700, 3000, 1000});
    CRectangle* window = Press(2, {0, 0, 1985, 690}, {0, 0});
    const IntRect canvas = window->GetRect();
    rig.wall.m_lastMousePoint = {canvas.right, canvas.bottom};
    anchor = rig.wall.m_lastMousePoint;
    // Grip 1 is the bottom-right corner. One canvas pixel outward gives a right edge of 1985 and a
    // bottom of 690, 15 and 10 short of the neighbour's edges.
    EXPECT_TRUE(
        ResizeWindow(rig.wall, Context(), 1, anchor, {canvas.right + 1, canvas.bottom + 1}));
    const IntRect wallRect = Selected().GetWallRect();
    EXPECT_EQ(wallRect.right, 2000);
    EXPECT_EQ(wallRect.bottom, 700);
    EXPECT_EQ(Selected().GetRect().left, canvas.left);
    EXPECT_EQ(Selected().GetRect().top, canvas.top);
}

TEST_F(WindowEditTest, TheProcessorKindGivesAPortWithoutItsOwnCropTheWholeWindow)
{
    const std::unique_ptr<DeviceType_State> model = CreateDeviceType(9);
    ASSERT_NE(model, nullptr);
    CRectangle* window = Press(1, {0, 0, 1000, 540}, {150, 100});
    WindowRecord record = window->GetRecord();
    const int port = model->InputToPort(record.source.sourceNumber);
    // The crop rule is about a port, so the test needs a source that the model maps to one.
    ASSERT_GE(port, 1);
    rig.wall.ReplaceWindow(0, std::make_unique<CRectangle>(record));
    EditContext context = Context();
    context.processorKind = true;
    // The context holds a plain pointer, so the model has to outlive the move.
    context.model = model.get();
    EXPECT_TRUE(MoveWindow(rig.wall, context, anchor, {160, 100}));
    const IntRect wallRect = Selected().GetWallRect();
    // The crop starts at zero and has the window's size after the move, not its position on the
    // wall.
    EXPECT_EQ(Selected().GetCropRect(), (IntRect{0, 0, wallRect.Width(), wallRect.Height()}));
}

TEST_F(WindowEditTest, AReleaseTheRulesRefuseGoesBackToTheSavedWallRectangle)
{
    Press(1, {200, 100, 1000, 540}, {200, 150});
    MoveWindow(rig.wall, Context(), anchor, {300, 150});
    const IntRect moved = Selected().GetWallRect();
    const EditAdmission refuse = [](const CRectangle*, const CRectangle&) {
        return RuleVerdict::Refuse(QStringLiteral("CanOpenWindowText"));
    };
    // Moving alone asked no rules; the refusal comes at release and undoes the whole drag, with
    // the canvas rectangle worked out again from the wall one.
    EXPECT_FALSE(CheckRelease(rig.wall, Context(), refuse).allowed);
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{200, 100, 1000, 540}));
    EXPECT_EQ(Selected().GetRect(), CanvasRectOf({200, 100, 1000, 540}, rig.scale));

    // The anchor is still at 300 from the first drag, so the restored window travels just 10
    // pixels.
    MoveWindow(rig.wall, Context(), anchor, {310, 150});
    EXPECT_TRUE(CheckRelease(rig.wall, Context(), {}).allowed);
    EXPECT_NE(Selected().GetWallRect(), moved);
    // The accepted place is now the one a later refusal would go back to.
    EXPECT_EQ(Selected().GetAttributes().savedWallRect, Selected().GetWallRect());
}
