/*
 * Checks how a moving window edge is caught by the edges of other windows. Distances are measured
 * in wall pixels, while the canvas span passed along is shifted to the neighbour's canvas edge
 * with its length kept. The neighbours are tried in list order, leaving out the moving window's
 * own layer, hidden windows and other walls.
 */
#include "wall/edit/WallSnap.h"

#include "EditRig.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMoving = 9; // the layer of the window whose edge moves

// Snaps a left edge at p onto the rig's windows; returns the edge and the canvas span after it.
struct Snapped
{
    int edge;
    int canvasLow;
    int canvasHigh;
};

// The span 1000 to 1100 is unrelated to p, so a canvas edge equal to the neighbour's can only come
// from the snap.
Snapped SnapLeft(const EditRig& rig, int p)
{
    IntRect wallRect{p, 0, p + 500, 500};
    int low = 1000;
    int high = 1100;
    SnapEdge(rig.wall, WallEdge::Left, wallRect, low, high, kMoving);
    return {wallRect.left, low, high};
}

} // namespace

TEST(WallSnapTest, ALeftEdgeIsCaughtFromTwentyOutsideAndFiveInside)
{
    EditRig rig;
    rig.Add(1, {0, 0, 960, 540});
    const int facingCanvas = rig.At(0).GetRect().right;
    struct Case
    {
        int p;
        int edge;
    } const cases[] = {
        {980, 960}, {981, 981}, // 20 to the right snaps, 21 does not
        {955, 960}, {954, 954}, // 5 to the left snaps, 6 does not
        {960, 960},
    };
    for (const Case& c : cases) {
        const Snapped s = SnapLeft(rig, c.p);
        EXPECT_EQ(s.edge, c.edge) << c.p;
        // At 960 the edge is caught without changing its value, so the canvas span is checked
        // there too.
        if (s.edge != c.p || c.p == 960) {
            EXPECT_EQ(s.canvasLow, facingCanvas) << c.p;
            EXPECT_EQ(s.canvasHigh - s.canvasLow, 100) << c.p;
        }
    }
}

TEST(WallSnapTest, TheFirstNeighbourInListOrderWinsOverANearerOne)
{
    EditRig rig;
    rig.Add(1, {0, 0, 962, 540});
    rig.Add(2, {0, 600, 978, 900});
    // 962 is 18 away and 978 only 2, yet the search ends at the first edge within reach.
    EXPECT_EQ(SnapLeft(rig, 980).edge, 962);
}

TEST(WallSnapTest, ANarrowNeighbourAlignsTheEdgeWithItsSameSide)
{
    EditRig rig;
    rig.Add(1, {950, 0, 965, 540}); // 15 wall pixels wide
    const Snapped s = SnapLeft(rig, 980);
    // The reach is measured to the facing edge, 965, which is 15 away; the edge then lands on 950,
    // 30 away.
    EXPECT_EQ(s.edge, 950);
    EXPECT_EQ(s.canvasLow, rig.At(0).GetRect().left);
}

TEST(WallSnapTest, TheWindowItselfHiddenWindowsAndOtherWallsAreNoCandidates)
{
    EditRig rig;
    // Each of the three windows is ruled out by one property alone: its layer, its hidden flag or
    // its wall. All have an edge at 960, within reach of 970.
    rig.Add(1, {0, 0, 960, 540}, kMoving);
    WindowRecord hidden = rig.At(0).GetRecord();
    hidden.layerIndex = 2;
    hidden.hidden = 1;
    rig.wall.m_pWindowList->Append(std::make_unique<CRectangle>(hidden));
    WindowRecord elsewhere = hidden;
    elsewhere.hidden = 0;
    elsewhere.wallNumber = 2;
    rig.wall.m_pWindowList->Append(std::make_unique<CRectangle>(elsewhere));
    EXPECT_EQ(SnapLeft(rig, 970).edge, 970);
}

TEST(WallSnapTest, EachEdgeCatchesItsFacingEdge)
{
    EditRig rig;
    rig.Add(1, {1000, 300, 1500, 700});
    // Just the named edge moves, so a snap changes the window's size here. The neighbour need not
    // overlap on the other axis: the first row spans 0 to 200 down, the neighbour 300 to 700.
    struct Case
    {
        WallEdge edge;
        IntRect before;
        IntRect after;
    } const cases[] = {
        {WallEdge::Right, {400, 0, 990, 200}, {400, 0, 1000, 200}},
        {WallEdge::Right, {400, 0, 1021, 200}, {400, 0, 1021, 200}}, // 21 inside the neighbour
        {WallEdge::Top, {0, 710, 100, 900}, {0, 700, 100, 900}},
        {WallEdge::Bottom, {0, 100, 100, 285}, {0, 100, 100, 300}},
        {WallEdge::Bottom, {0, 100, 100, 279}, {0, 100, 100, 279}},
    };
    for (const Case& c : cases) {
        IntRect rect = c.before;
        int low = 0;
        int high = 10;
        SnapEdge(rig.wall, c.edge, rect, low, high, kMoving);
        EXPECT_EQ(rect, c.after) << int(c.edge) << " " << c.before.right << " " << c.before.bottom;
    }
}
