/*
 * Checks which window, resize grip or picture lies under a canvas point. Window searches depend on
 * state kept in the wall: the current wall number, the selected layer and, just after a wall
 * switch, a remembered rectangle. A press searches across layers and stores what it finds as the
 * selection; the grip and window searches that follow look only in that selected layer. Picture
 * positions count from the image's corner, so the tests add the image origin (56, 60) to their
 * points.
 */
#include "wall/edit/WallHitTest.h"

#include "EditRig.h"

#include <gtest/gtest.h>

namespace {

// Left, top, right and bottom in canvas pixels; the window is 100 wide and 80 high.
constexpr IntRect kWindow{100, 100, 200, 180};

class WallHitTestTest : public testing::Test
{
protected:
    EditRig rig;
};

} // namespace

TEST_F(WallHitTestTest, GripsOfTheSelectedWindowAndTheirCursors)
{
    rig.AddCanvas(1, kWindow, 1);
    rig.wall.m_selectedLayer = 1;
    // Grips 1 to 4 are the corners bottom-right, top-right, top-left and bottom-left; 5 to 8 are
    // the left, right, bottom and top edges; 0 is none. Opposite corners share a diagonal cursor.
    struct Case
    {
        QPoint point;
        int grip;
        Qt::CursorShape cursor;
    } const cases[] = {
        {{102, 102}, 3, Qt::SizeFDiagCursor}, // 2 pixels from the top-left corner
        // A corner's grip reaches 6 pixels every way, beyond where the edges' grips begin: no
        // point beside a corner is left without a grip.
        {{100, 104}, 3, Qt::SizeFDiagCursor},
        {{106, 106}, 3, Qt::SizeFDiagCursor},
        {{94, 94}, 3, Qt::SizeFDiagCursor},
        {{93, 100}, 0, Qt::ArrowCursor},
        {{107, 100}, 8, Qt::SizeVerCursor},
        {{100, 107}, 5, Qt::SizeHorCursor},
        {{206, 186}, 1, Qt::SizeFDiagCursor},
        {{107, 107}, 0, Qt::ArrowCursor},
        {{205, 140}, 6, Qt::SizeHorCursor},
        {{150, 183}, 7, Qt::SizeVerCursor},
        {{150, 95}, 8, Qt::SizeVerCursor},
        {{203, 183}, 1, Qt::SizeFDiagCursor},
        {{197, 97}, 2, Qt::SizeBDiagCursor},
        {{97, 183}, 4, Qt::SizeBDiagCursor},
        {{150, 140}, 0, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        const int grip = ResizeGripAt(rig.wall, c.point);
        EXPECT_EQ(grip, c.grip) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(GripCursor(grip), c.cursor) << c.point.x() << "," << c.point.y();
    }
    // Grip 0 still finds the window, because the point lies inside it; numbers outside the grip
    // range find nothing.
    EXPECT_EQ(FindWindowByGrip(rig.wall, 0, {150, 140}), &rig.At(0));
    EXPECT_EQ(FindWindowByGrip(rig.wall, 9, {150, 140}), nullptr);
    EXPECT_EQ(FindWindowByGrip(rig.wall, -1, {150, 140}), nullptr);
}

TEST_F(WallHitTestTest, BottomRightWinsOnANarrowWindowAndOtherLayersHaveNoGrips)
{
    rig.AddCanvas(1, {100, 100, 105, 180}, 1);
    rig.AddCanvas(2, {300, 100, 400, 180}, 2);
    rig.wall.m_selectedLayer = 1;
    // Every corner of a 5-pixel-wide window holds near its bottom: bottom-right is tried first.
    EXPECT_EQ(ResizeGripAt(rig.wall, {102, 180}), 1);
    // x 102 is within 6 pixels of both sides, 100 and 105, so the right-hand corner wins at the
    // top as well.
    EXPECT_EQ(ResizeGripAt(rig.wall, {102, 100}), 2);
    // This is the exact corner of window 2, but layer 1 is selected.
    EXPECT_EQ(ResizeGripAt(rig.wall, {300, 100}), 0);
    rig.wall.m_selectedLayer = 2;
    EXPECT_EQ(ResizeGripAt(rig.wall, {300, 100}), 3);
}

TEST_F(WallHitTestTest, APressSelectsTheTopWindowAndTheSearchStaysInItsLayer)
{
    CRectangle* below = rig.AddCanvas(1, kWindow, 1);
    CRectangle* above = rig.AddCanvas(2, {150, 150, 250, 220}, 2);
    rig.AddCanvas(3, {150, 150, 250, 220}, 3);
    // A hidden companion on top is never hit.
    WindowRecord hidden = rig.At(2).GetRecord();
    hidden.hidden = 1;
    // Only the entry at index 2 is replaced, so the pointers below and above stay usable for the
    // comparisons.
    rig.wall.ReplaceWindow(2, std::make_unique<CRectangle>(hidden));

    EXPECT_EQ(SelectWindowAt(rig.wall, {150, 150}), above); // on the edge line
    EXPECT_EQ(rig.wall.m_selectedLayer, 2);
    EXPECT_EQ(rig.wall.m_selectedWindowNumber, 2);
    // Window 1 covers this point, but the press has just selected layer 2.
    EXPECT_EQ(FindWindowAt(rig.wall, {120, 120}, false), nullptr);
    EXPECT_EQ(FindWindowAt(rig.wall, {160, 160}, false), above);

    EXPECT_EQ(SelectWindowAt(rig.wall, {120, 120}), below);
    EXPECT_EQ(SelectWindowAt(rig.wall, {400, 250}), nullptr);
    EXPECT_EQ(rig.wall.m_selectedLayer, 1); // nothing found: the selection stays
}

TEST_F(WallHitTestTest, OnlyAMarkingSearchMarksTheWindowItFinds)
{
    // Number 4 in layer 1 shows that the marks are indexed by window number, not by layer.
    rig.AddCanvas(4, kWindow, 1);
    rig.wall.m_selectedLayer = 1;
    FindWindowAt(rig.wall, {150, 150}, false);
    EXPECT_EQ(rig.wall.m_selectionMarks[4], 0);
    FindWindowAt(rig.wall, {150, 150}, true);
    EXPECT_EQ(rig.wall.m_selectionMarks[4], 1);
}

TEST_F(WallHitTestTest, WindowsOfAnotherWallAreNeverFound)
{
    rig.AddCanvas(1, kWindow, 1);
    // The rig puts its windows on wall 1, so with wall 2 current neither the press, the search nor
    // the grips see one.
    rig.wall.m_screenLayout.currentWall = 2;
    rig.wall.m_selectedLayer = 1;
    EXPECT_EQ(SelectWindowAt(rig.wall, {150, 150}), nullptr);
    EXPECT_EQ(FindWindowAt(rig.wall, {150, 150}, false), nullptr);
    EXPECT_EQ(ResizeGripAt(rig.wall, {100, 100}), 0);
}

TEST_F(WallHitTestTest, TheLastPictureUnderThePointerOfTheCurrentWallIsPicked)
{
    // Pictures of 384 x 216 output pixels: 100 x 56 canvas pixels at this scale.
    const auto add = [&](int osd, int panel, QPoint position) {
        rig.wall.m_pPictureList->Append(
            std::make_unique<CBMPPicture>(position.x(), position.y(), 384, 216, osd, 0, panel, 0, 0,
                                          0, 0, false, 0, 0, 0, 0, QString()));
    };
    add(1, 1, {10, 10});
    add(2, 1, {50, 30});
    // Same place as picture 2 but on panel 2, so it must not win although it comes last in the
    // list.
    add(3, 2, {50, 30});
    const QPoint both{56 + 60, 60 + 40};
    EXPECT_TRUE(HitsPicture(rig.wall, rig.frame, both));
    EXPECT_EQ(PickPictureAt(rig.wall, rig.frame, both, 7), 2);
    EXPECT_EQ(PickPictureAt(rig.wall, rig.frame, {56 + 20, 60 + 20}, 7), 1);
    // The last argument comes back when no picture is hit, so the earlier pick is kept.
    EXPECT_EQ(PickPictureAt(rig.wall, rig.frame, {56 + 400, 60 + 200}, 7), 7);
    // The far corner is inclusive: 10 + trunc(384 x 1000 / 3840) = 110.
    EXPECT_TRUE(HitsPicture(rig.wall, rig.frame, {56 + 110, 60 + 10}));
    EXPECT_FALSE(HitsPicture(rig.wall, rig.frame, {56 + 111, 60 + 10}));
    // Two pictures of OSD index 5 under the pointer: the later one is found.
    add(5, 1, {300, 10});
    add(5, 1, {320, 20});
    EXPECT_EQ(PictureOfIndexAt(rig.wall, rig.frame, 5, {56 + 330, 60 + 30}),
              rig.wall.m_pPictureList->At(4));
    // Only the first of the two covers this point: the second starts at (320, 20).
    EXPECT_EQ(PictureOfIndexAt(rig.wall, rig.frame, 5, {56 + 305, 60 + 12}),
              rig.wall.m_pPictureList->At(3));
    // Picture 2 exists on this wall but spans 50 to 150 across, far from x 330.
    EXPECT_EQ(PictureOfIndexAt(rig.wall, rig.frame, 2, {56 + 330, 60 + 30}), nullptr);
    EXPECT_EQ(PictureOfIndex(rig.wall, 3), nullptr); // on wall 2
    EXPECT_EQ(PictureOfIndex(rig.wall, 2), rig.wall.m_pPictureList->At(1));
}

TEST_F(WallHitTestTest, CommandsActOnTheSelectedLayerTheRememberedWindowOrWithCtrlTheFirst)
{
    CRectangle* first = rig.AddCanvas(1, {56 + 10, 60 + 10, 56 + 100, 60 + 80}, 1);
    CRectangle* second = rig.AddCanvas(2, {56 + 200, 60 + 10, 56 + 300, 60 + 80}, 2);
    const QPoint origin(56, 60);
    rig.wall.m_selectedLayer = 2;
    EXPECT_EQ(SelectedWindowForCommands(rig.wall, origin, false), second);
    // With Ctrl the selected layer is ignored and the first window is taken.
    EXPECT_EQ(SelectedWindowForCommands(rig.wall, origin, true), first);
    rig.wall.m_selectedLayer = 7;
    EXPECT_EQ(SelectedWindowForCommands(rig.wall, origin, false), nullptr);
    // Just switched to this wall: the window at the wall's remembered rectangle.
    rig.wall.m_screenGroups[0].rect = {200, 10, 300, 80};
    // A previous wall other than the current one marks the switch. The remembered rectangle counts
    // from the image origin, so {200, 10, 300, 80} matches the second window's canvas rectangle
    // less (56, 60). Layer 7 is still selected and holds no window, so the result can't come from
    // the layer.
    rig.wall.m_screenLayout.previousWall = 2;
    EXPECT_EQ(SelectedWindowForCommands(rig.wall, origin, false), second);
}
