/*
 * Checks the equalise command, which the E key arms. It waits for two presses on grid points, then
 * spaces the lines between them evenly: rows if the points share a column, columns if they share a
 * row. The result of each press shows whether the command is still waiting, has just run or is
 * over.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

namespace {

// A press and release on a model point; the press result is returned.
int Click(GridSession& session, float x, float y)
{
    const int result = session.Press(x, y);
    session.Mouse(MESHBEND_MOUSE_RELEASE, x, y, false, false);
    return result;
}

} // namespace

TEST(MeshbendEqualise, RowsBetweenTwoPointsOfAColumnAreEvenedOut)
{
    GridSession session;
    session.Drag({320, 100}, {{320, 107}}); // row 5 of the middle column out of step
    session.Drag({320, 160}, {{320, 150}}); // and row 8
    session.Key(MESHBEND_KEY_E);
    EXPECT_EQ(Click(session, 320, 40), MESHBEND_NOTHING_TO_SEND) << "first point taken";
    EXPECT_EQ(Click(session, 320, 200), MESHBEND_MAP_ENCODED);

    const SnapshotImage s = session.Snapshot();
    // The chosen points are rows 2 and 10, at y 40 and 200, so the step is 160 / 8 = 20.
    for (int row = 2; row <= 10; ++row) {
        EXPECT_NEAR(s.Current(row, 16).y, 20.0f * float(row), 0.01f) << row;
    }
    for (int row : {0, 1, 11, 18}) {
        EXPECT_EQ(s.Current(row, 3).y, LatticeY(row)) << "rows outside stay";
    }
    // Column 3 was never dragged and stood at 100, so evening out the middle column must have
    // shifted the whole row.
    EXPECT_NE(s.Current(5, 3).y, 100.0f) << "a row moves as a line";
    EXPECT_EQ(Click(session, 320, 200), MESHBEND_RECORD_CHANGED) << "the equalise is over";
}

TEST(MeshbendEqualise, ColumnsBetweenTwoPointsOfARowAreEvenedOut)
{
    GridSession session;
    session.Drag({120, 180}, {{127, 180}});
    session.Key(MESHBEND_KEY_E);
    Click(session, 40, 180);
    // A press 5 pixels off still hits the point at (240, 180).
    EXPECT_EQ(Click(session, 240, 185), MESHBEND_MAP_ENCODED);

    const SnapshotImage s = session.Snapshot();
    for (int column = 2; column <= 12; ++column) {
        EXPECT_NEAR(s.Current(9, column).x, 20.0f * float(column), 0.01f) << column;
    }
    EXPECT_EQ(s.Current(9, 13).x, 260.0f);
}

TEST(MeshbendEqualise, ArmedEqualiseWaitsForPressesThatHitGridPoints)
{
    GridSession session;
    session.Key(MESHBEND_KEY_E);
    // This lies midway between grid lines both ways, 10 pixels from each, and leaves the command
    // armed.
    EXPECT_EQ(Click(session, 330, 50), MESHBEND_NOTHING_TO_SEND) << "a miss";
    EXPECT_EQ(Click(session, 320, 1), MESHBEND_NOTHING_TO_SEND) << "the top guide has no row";
    EXPECT_EQ(Click(session, 100, 100), MESHBEND_NOTHING_TO_SEND);
    // Encoding only now shows that the miss and the guide were not taken as the first point.
    EXPECT_EQ(Click(session, 100, 300), MESHBEND_MAP_ENCODED);
}
