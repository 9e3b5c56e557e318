/*
 * Checks which point a mouse press takes hold of and what the following moves, release and undo do
 * to it. A press selects, moves and the release shift the point only with ctrl or shift held, and
 * the release ends the grab. The tests read positions back through snapshots, which can be taken
 * in the middle of a drag without disturbing it. Positions are absolute: the point goes to the
 * pointer's model coordinates.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

namespace {

using P = SnapshotImage::Point;

} // namespace

TEST(MeshbendPointGrab, PressHitsWithinEightPixelsOnEachAxis)
{
    // Grid point (5, 5) sits at model (100, 100).
    struct Case
    {
        const char* name;
        float pointX; // where the point is moved by a loaded snapshot first
        int dx;
        int dy;
        bool hit;
    };
    // The reach is a square with an open edge: under 8 on each axis hits, exactly 8 misses. 7
    // right and 7 down hits although it is about 9.9 away. With the point at 100.1 a press at 108
    // is 7.9 off and hits; at 99.9 it is 8.1 off and misses.
    const Case cases[] = {
        {"on the point", 100, 0, 0, true}, {"7 right", 100, 7, 0, true},
        {"8 right", 100, 8, 0, false},     {"7 left", 100, -7, 0, true},
        {"8 left", 100, -8, 0, false},     {"7 down", 100, 0, 7, true},
        {"8 up", 100, 0, -8, false},       {"7.9 away", 100.1f, 8, 0, true},
        {"8.1 away", 99.9f, 8, 0, false},  {"7 right and 7 down", 100, 7, 7, true},
    };
    GridSession session;
    const SnapshotImage fresh = session.Snapshot();
    for (const Case& c : cases) {
        session.Key(MESHBEND_KEY_SPACE);
        // Starting from the fresh image each time keeps the shift of one case out of the next.
        SnapshotImage moved = fresh;
        moved.SetCurrent(5, 5, {c.pointX, 100});
        session.Load(moved);
        const int result = on_mouse(MESHBEND_MOUSE_PRESS, 108 + c.dx, 108 + c.dy, false, false, 0);
        EXPECT_EQ(result, c.hit ? MESHBEND_RECORD_CHANGED : MESHBEND_NOTHING_TO_SEND) << c.name;
        EXPECT_EQ(*select_valid_dll[0], c.hit ? 1 : 0) << c.name;
    }
}

TEST(MeshbendPointGrab, OneHistoryEntryPerGrabAndDrag)
{
    GridSession session;
    // Undo with an empty history must leave the grid alone; creating the channel adds no entry of
    // its own.
    session.Key(MESHBEND_KEY_BACKSPACE);
    const SnapshotImage untouched = session.Snapshot();
    EXPECT_EQ(untouched.Current(0, 0).x, 1.0f) << "nothing to undo right after creation";

    // Three moves and a release make up this drag, yet the single undo further down must skip the
    // places in between, such as (103, 101).
    session.Drag({100, 100}, {{103, 101}, {106, 104}, {110, 106}});
    const SnapshotImage afterFirst = session.Snapshot();
    EXPECT_EQ(afterFirst.Current(5, 5).x, 110.0f);
    EXPECT_EQ(afterFirst.Current(5, 5).y, 106.0f);
    session.Drag({200, 200}, {{190, 195}, {185, 190}});
    ASSERT_EQ(session.Snapshot().Current(10, 10).x, 185.0f);

    session.Key(MESHBEND_KEY_BACKSPACE);
    EXPECT_EQ(session.Snapshot().Bytes(), afterFirst.Bytes()) << "one undo takes back one drag";
    session.Key(MESHBEND_KEY_BACKSPACE);
    EXPECT_EQ(session.Snapshot().Bytes(), untouched.Bytes());
}

TEST(MeshbendPointGrab, PointFollowsOnlyModifiedMoves)
{
    GridSession session;
    ASSERT_EQ(session.Press(100, 100), MESHBEND_RECORD_CHANGED);
    EXPECT_EQ(session.Mouse(MESHBEND_MOUSE_MOVE, 130, 130, false, false), 0);
    EXPECT_EQ(session.Snapshot().Current(5, 5).x, 100.0f) << "a plain move leaves the point";
    session.Mouse(MESHBEND_MOUSE_MOVE, 110, 104, false, true);
    // Without a modifier the release only lets go, so the point stays at (110, 104) rather than
    // jumping to (140, 140).
    EXPECT_EQ(session.Mouse(MESHBEND_MOUSE_RELEASE, 140, 140, false, false), 0);
    EXPECT_EQ(*select_valid_dll[0], 0);
    const SnapshotImage s = session.Snapshot();
    EXPECT_EQ(s.Current(5, 5).x, 110.0f) << "released where the last shift move put it";
    EXPECT_EQ(s.Current(5, 5).y, 104.0f);
    EXPECT_EQ(s.Current(5, 6).x, 120.0f) << "a single point moves alone";

    // The new press has to aim at the point's present place, as (100, 100) is 10 away in x and out
    // of reach.
    session.Press(110, 104);
    session.Mouse(MESHBEND_MOUSE_RELEASE, 112, 99, true, false);
    EXPECT_EQ(session.Snapshot().Current(5, 5).x, 112.0f) << "a release with ctrl moves too";
}

TEST(MeshbendPointGrab, KeystoneFlagDecidesWhatGuidesAndCornersDo)
{
    // With the flag set (after reset) the press at (320, 1) takes the top-centre guide and bows
    // the whole top edge; cleared by G, it takes the grid point under the guide, which moves alone.
    GridSession bowed;
    bowed.Drag({320, 1}, {{320, 11}});
    EXPECT_GT(bowed.Snapshot().Current(0, 15).y, 5.0f);

    // Both sessions use channel 0, so this creation restarts the channel under the first one,
    // which must not be used from here on.
    GridSession single;
    single.Key(MESHBEND_KEY_G);
    single.Drag({320, 1}, {{320, 11}});
    const SnapshotImage s = single.Snapshot();
    EXPECT_EQ(s.Current(0, 16).y, 11.0f);
    EXPECT_EQ(s.Current(0, 15).y, 1.0f);

    // A corner also moves alone then, instead of moving the keystone.
    single.Drag({1, 1}, {{21, 11}});
    // Grid point (1, 1) is the telltale: a keystone move would carry it along, while a lone corner
    // leaves it at 20.
    const SnapshotImage corner = single.Snapshot();
    EXPECT_EQ(corner.Current(0, 0).x, 21.0f);
    EXPECT_EQ(corner.Current(1, 1).x, 20.0f);
    EXPECT_EQ(corner.KeystoneCorner(0).x, 1.0f);
}
