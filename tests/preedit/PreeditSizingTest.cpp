/*
 * Runs the commands that enlarge, restore or close a preedit window and checks the window list
 * they leave behind. A test adds windows to a PaneRig, aims at one, runs a command on rig.pane and
 * reads the result back from the same rig. Enlarging leaves a hidden copy in the list before the
 * visible window, and restoring uses these copies up from the latest back. Resizing or closing the
 * window drops its copy.
 */
#include "preedit/PreeditSizing.h"

#include "PaneRig.h"
#include "preedit/PreeditEdit.h"

#include <gtest/gtest.h>

namespace {

class PreeditSizingTest : public testing::Test
{
protected:
    const CRectangle& Selected() const { return *rig.Selected(); }
    // The commands look for the selected window under the aimed point, so the tests aim again once
    // a command has changed the rectangle. A window must be selected, because Selected()
    // dereferences the rig's pointer unchecked.
    void AimSelected() { rig.Aim(Selected()); }

    PaneRig rig;
};

} // namespace

TEST_F(PreeditSizingTest, EnlargementsKeepHiddenCopiesThatRestoreGivesBackTheLatestFirst)
{
    const IntRect original{100, 100, 1500, 400};
    rig.Aim(*rig.Add(1, original));
    const IntRect originalCanvas = rig.At(0).GetRect();

    // The right edge goes to the first output's edge, the bottom to the middle of the first row.
    ASSERT_TRUE(PreeditSizing::MaximizeWindowInUnit(rig.pane));
    // On the canvas the right edge lies at 1500 * 500 / 1920 = 390 and goes out to 500, the bottom
    // at 400 * 560 / 2160 = 103 and goes to 140. The canvas starts at 56, 70, which gives 556 and
    // 210.
    EXPECT_EQ(Selected().GetRect(), (IntRect{56, 70, 556, 210}));
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{0, 0, 1920, 540}));
    EXPECT_EQ(Selected().GetAttributes().savedWallRect, (IntRect{0, 0, 1920, 540}));
    AimSelected();
    EXPECT_FALSE(PreeditSizing::MaximizeWindowInUnit(rig.pane));

    AimSelected();
    ASSERT_TRUE(PreeditSizing::FullScreenWindow(rig.pane));
    EXPECT_EQ(Selected().GetRect(), (IntRect{56, 70, PaneRig::kLastX, PaneRig::kLastY}));
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{0, 0, 3840, 2160}));
    ASSERT_EQ(rig.Count(), 3);
    EXPECT_TRUE(rig.At(0).IsHidden());
    EXPECT_TRUE(rig.At(1).IsHidden());
    // Covering the canvas: neither enlargement keeps another copy.
    AimSelected();
    EXPECT_FALSE(PreeditSizing::FullScreenWindow(rig.pane));
    EXPECT_FALSE(PreeditSizing::MaximizeWindowInUnit(rig.pane));
    EXPECT_EQ(rig.Count(), 3);

    AimSelected();
    ASSERT_TRUE(PreeditSizing::RestoreWindow(rig.pane));
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{0, 0, 1920, 540}));
    AimSelected();
    ASSERT_TRUE(PreeditSizing::RestoreWindow(rig.pane));
    EXPECT_EQ(Selected().GetWallRect(), original);
    EXPECT_EQ(Selected().GetRect(), originalCanvas);
    ASSERT_EQ(rig.Count(), 1);
    AimSelected();
    EXPECT_FALSE(PreeditSizing::RestoreWindow(rig.pane));
    EXPECT_EQ(rig.pane.GetScreenInfo().previousWall, 1);
}

TEST_F(PreeditSizingTest, MaximumInUnitTakesTheHalfOutputLineAtOrLeftOfTheLeftEdge)
{
    struct Case
    {
        const char* name;
        int wallLeft;
        int canvasLeft;
        int expectedWallLeft;
    };
    // The outputs' left edges are at 0 and 500 pane pixels, their middles at 250 and 750.
    const Case cases[] = {
        {"LeftHalfOfTheFirstOutput", 100, 56, 0},
        {"RightHalfOfTheFirstOutput", 1200, 306, 960},
        {"LeftHalfOfTheSecondOutput", 2000, 556, 1920},
        {"RightHalfOfTheSecondOutput", 3000, 806, 2880},
    };
    for (const Case& c : cases) {
        PaneRig local;
        local.Aim(*local.Add(1, {c.wallLeft, 100, c.wallLeft + 300, 400}));
        ASSERT_TRUE(PreeditSizing::MaximizeWindowInUnit(local.pane)) << c.name;
        EXPECT_EQ(local.Selected()->GetRect().left, c.canvasLeft) << c.name;
        // Wall 1200 lies at 312 on the canvas; the line at or left of it is 250, and 250 * 3840 /
        // 1000 gives 960.
        EXPECT_EQ(local.Selected()->GetWallRect().left, c.expectedWallLeft) << c.name;
    }
}

TEST_F(PreeditSizingTest, AMovedWindowLosesItsHiddenCopyAndCannotBeRestored)
{
    rig.Aim(*rig.Add(1, {100, 100, 1500, 400}));
    ASSERT_TRUE(PreeditSizing::FullScreenWindow(rig.pane));
    ASSERT_EQ(rig.Count(), 2);
    // A resize of the whole-canvas window inward is a change of its geometry like a move.
    rig.Aim(QPoint(PaneRig::kLastX, 300));
    ASSERT_TRUE(PreeditEdit::ResizeStep(rig.pane, 6, QPoint(900, 300)));
    EXPECT_EQ(rig.Count(), 1);
    AimSelected();
    EXPECT_FALSE(PreeditSizing::RestoreWindow(rig.pane));
}

TEST_F(PreeditSizingTest, CloseRenumbersTheLaterWindowsOfThePanelAndTheLayersOfOtherPanels)
{
    rig.Add(1, {0, 0, 500, 500}, 3);
    const CRectangle* closed = rig.Add(2, {1000, 1000, 1500, 1500}, 1);
    rig.Add(2, {900, 900, 1600, 1600}, 1, 1, 1, true);
    rig.Add(3, {2000, 0, 2500, 500}, 2);
    rig.Add(1, {0, 0, 500, 500}, 4, 1, 2);
    rig.Add(2, {0, 0, 500, 500}, 1, 1, 2);
    rig.Aim(*closed);
    const int counter = rig.pane.Wall().m_layerCounter;

    ASSERT_TRUE(PreeditSizing::CloseWindow(rig.pane));
    struct Expected
    {
        int panel;
        int number;
        int layer;
    };
    // Six windows lose the closed one and its hidden copy. In panel 1 the later window 3 becomes
    // number 2 and drops from layer 2 to 1, while window 1, earlier in the list, keeps layer 3.
    // Panel 2 keeps its numbers, but its layer 4 becomes 3.
    const Expected expected[] = {{1, 1, 3}, {1, 2, 1}, {2, 1, 3}, {2, 2, 1}};
    ASSERT_EQ(rig.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.At(i).GetWallNumber(), expected[i].panel) << i;
        EXPECT_EQ(rig.At(i).GetWindowNumber(), expected[i].number) << i;
        EXPECT_EQ(rig.At(i).GetLayerIndex(), expected[i].layer) << i;
    }
    EXPECT_EQ(rig.pane.Wall().m_selectedLayer, 0);
    EXPECT_EQ(rig.pane.Wall().m_layerCounter, counter);
}

TEST_F(PreeditSizingTest, CommandsFindOnlyTheSelectedWindowUnderThePoint)
{
    const CRectangle* window = rig.Add(1, {100, 100, 1500, 400});
    rig.Aim(*window);
    // Overwritten after aiming, so the point still lies in the window while the selection names
    // another layer. The point alone must not be enough for a command to act.
    rig.pane.Wall().m_selectedLayer = 7;
    EXPECT_FALSE(PreeditSizing::FullScreenWindow(rig.pane));
    EXPECT_FALSE(PreeditSizing::MaximizeWindowInUnit(rig.pane));
    EXPECT_FALSE(PreeditSizing::CloseWindow(rig.pane));
    EXPECT_EQ(rig.Count(), 1);
}
