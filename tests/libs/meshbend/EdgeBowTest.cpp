/*
 * Checks how grid points follow a drag. Normally, dragging the guide at the middle of an edge bows
 * that edge; with the line-drag flag set, a drag moves or stretches whole rows and columns
 * instead. Each test drags through a GridSession and compares positions in a snapshot with targets
 * or with the undisturbed lattice, whose lines lie 20 apart except that the first is at 1, not 0.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

namespace {

using P = SnapshotImage::Point;

struct Cell
{
    int row;
    int column;
};

} // namespace

TEST(MeshbendEdgeBows, GuideDragBowsAnEdgeBetweenFixedCorners)
{
    struct Case
    {
        const char* name;
        P guide;
        P target;
        Cell middle;     // the grid point at the middle of the bowed edge
        Cell corners[2]; // the ends of the bowed edge
        bool acrossRows; // the fixed opposite edge is a row (else a column)
        int fixedLine;
    };
    // Each guide is pulled 20 pixels inward. The middle of a horizontal edge is column 16 (x 320),
    // that of a vertical edge row 9 (y 180).
    const Case cases[] = {
        {"top", {320, 1}, {320, 21}, {0, 16}, {{0, 0}, {0, 32}}, true, 18},
        {"bottom", {320, 360}, {320, 340}, {18, 16}, {{18, 0}, {18, 32}}, true, 0},
        {"left", {1, 180}, {21, 180}, {9, 0}, {{0, 0}, {18, 0}}, false, 32},
        {"right", {640, 180}, {620, 180}, {9, 32}, {{0, 32}, {18, 32}}, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh session for each case keeps the bow of one edge out of the checks on the next.
        GridSession session;
        session.Drag(c.guide, {{c.target.x, c.target.y}});
        const SnapshotImage s = session.Snapshot();

        const P middle = s.Current(c.middle.row, c.middle.column);
        EXPECT_NEAR(middle.x, c.target.x, 0.05f) << c.name;
        EXPECT_NEAR(middle.y, c.target.y, 0.05f) << c.name;
        // The bow vanishes at 0 and at the far end, so the corner on the lattice line 1 moves a
        // fraction of a pixel.
        for (const Cell& corner : c.corners) {
            const P at = s.Current(corner.row, corner.column);
            EXPECT_NEAR(at.x, LatticeX(corner.column), 0.25f) << c.name << " corner";
            EXPECT_NEAR(at.y, LatticeY(corner.row), 0.25f) << c.name << " corner";
        }
        const int count = c.acrossRows ? kColumns : kRows;
        for (int i = 0; i < count; ++i) {
            const Cell fixed = c.acrossRows ? Cell{c.fixedLine, i} : Cell{i, c.fixedLine};
            const P at = s.Current(fixed.row, fixed.column);
            EXPECT_NEAR(at.x, LatticeX(fixed.column), 0.001f) << c.name << " opposite edge";
            EXPECT_NEAR(at.y, LatticeY(fixed.row), 0.001f) << c.name << " opposite edge";
        }
    }
}

TEST(MeshbendEdgeBows, TopBowSagsLessTowardTheEnds)
{
    GridSession session;
    session.Drag({320, 1}, {{320, 11}, {320, 21}});
    const SnapshotImage s = session.Snapshot();
    // The guide ends at the last position of the drag; the two moves do not add up.
    EXPECT_NEAR(s.Guide(0).y, 21.0f, 0.01f);
    // Walks both halves at once, from the corners to column 16, so y must rise strictly from each
    // end to the middle.
    for (int column = 1; column <= 16; ++column) {
        EXPECT_GT(s.Current(0, column).y, s.Current(0, column - 1).y) << column;
        EXPECT_GT(s.Current(0, 32 - column).y, s.Current(0, 33 - column).y) << column;
        EXPECT_GT(s.Current(0, column).x, s.Current(0, column - 1).x) << "columns stay in order";
    }
}

TEST(MeshbendLineMoves, InnerPointDragsItsColumnAndRow)
{
    GridSession session;
    session.SetLineDrag(true);
    // The press hits row 5, column 5. Column 5 takes the new x and row 5 the new y, while the
    // neighbouring lines checked below keep their places.
    session.Drag({100, 100}, {{110, 110}});
    const SnapshotImage s = session.Snapshot();
    for (int row = 0; row < kRows; ++row) {
        EXPECT_NEAR(s.Current(row, 5).x, 110.0f, 0.001f) << row;
    }
    for (int column = 0; column < kColumns; ++column) {
        EXPECT_NEAR(s.Current(5, column).y, 110.0f, 0.001f) << column;
    }
    EXPECT_EQ(s.Current(4, 4).x, 80.0f);
    EXPECT_EQ(s.Current(6, 6).y, 120.0f);
}

TEST(MeshbendLineMoves, EdgePointStretchesItsLineFromTheFarEnd)
{
    GridSession session;
    session.SetLineDrag(true);
    session.Drag({100, 1}, {{100, 11}});
    SnapshotImage s = session.Snapshot();
    for (int row = 0; row < kRows; ++row) {
        // The column is scaled about its far end at y 360: pulling the top from 1 to 11 shortens
        // it from 359 to 349. Row 0 gives 360 - 349 = 11, row 9 about 185.01, and row 18 stays at
        // 360.
        const float expected = 360.0f - (360.0f - LatticeY(row)) * 349.0f / 359.0f;
        EXPECT_NEAR(s.Current(row, 5).y, expected, 0.001f) << row;
        EXPECT_NEAR(s.Current(row, 5).x, 100.0f, 0.001f) << row;
    }

    // Through the left-middle guide, with the line-drag flag its row point moves, not the edge.
    session.Drag({1, 180}, {{11, 180}});
    s = session.Snapshot();
    EXPECT_NEAR(s.Current(9, 0).x, 11.0f, 0.001f);
    EXPECT_NEAR(s.Guide(3).x, 11.0f, 0.001f);
    EXPECT_EQ(s.Current(8, 0).x, 1.0f) << "no bow of the left edge";
}
