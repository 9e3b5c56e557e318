/*
 * Checks how the grid follows its keystone, the four corners that a drag, a rotation or a zoom
 * moves. Each test changes the corners through a GridSession, reads the grid back from a snapshot
 * and compares every lattice point with a map computed here independently of the library. Corner
 * drags are compared with a perspective solved from four point pairs, rotation and zoom with
 * closed formulas. Corners are numbered top-left, top-right, bottom-left, bottom-right throughout.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using P = SnapshotImage::Point;

constexpr float kTolerance = 0.05f;

// The perspective map that takes the model rectangle's corners (1,1), (640,1), (1,360), (640,360)
// to the given ones, found by solving the eight linear equations of its coefficients.
class ExpectedPerspective
{
public:
    explicit ExpectedPerspective(const P (&to)[4])
    {
        const P from[4] = {{1, 1}, {640, 1}, {1, 360}, {640, 360}};
        double a[8][9] = {};
        for (int i = 0; i < 4; ++i) {
            const double x = from[i].x;
            const double y = from[i].y;
            const double u = to[i].x;
            const double v = to[i].y;
            // Each corner gives two equations. u = (h0 x + h1 y + h2) / (h6 x + h7 y + 1) is
            // multiplied out so that the unknowns stand on the left and u alone in the ninth
            // column; v is treated alike with h3 to h5.
            const double rowU[9] = {x, y, 1, 0, 0, 0, -u * x, -u * y, u};
            const double rowV[9] = {0, 0, 0, x, y, 1, -v * x, -v * y, v};
            std::copy(rowU, rowU + 9, a[2 * i]);
            std::copy(rowV, rowV + 9, a[2 * i + 1]);
        }
        // Gauss-Jordan elimination with row swaps. The swaps are needed even for ordinary corners:
        // row 1 starts with three zeros, so its diagonal entry would be a zero divisor at c = 1.
        for (int c = 0; c < 8; ++c) {
            int best = c;
            for (int r = c + 1; r < 8; ++r) {
                if (std::fabs(a[r][c]) > std::fabs(a[best][c])) {
                    best = r;
                }
            }
            std::swap(a[c], a[best]);
            // Rows above the pivot are cleared as well as those below, which leaves a diagonal
            // matrix and makes back substitution unnecessary.
            for (int r = 0; r < 8; ++r) {
                if (r != c) {
                    const double f = a[r][c] / a[c][c];
                    for (int k = c; k < 9; ++k) {
                        a[r][k] -= f * a[c][k];
                    }
                }
            }
        }
        for (int i = 0; i < 8; ++i) {
            m_h[i] = a[i][8] / a[i][i];
        }
    }

    P operator()(P p) const
    {
        const double w = m_h[6] * p.x + m_h[7] * p.y + 1.0;
        return {float((m_h[0] * p.x + m_h[1] * p.y + m_h[2]) / w),
                float((m_h[3] * p.x + m_h[4] * p.y + m_h[5]) / w)};
    }

private:
    double m_h[8] = {};
};

// The map is applied to the unshifted lattice, so this suits only grids without individually moved
// points. A failed ASSERT leaves this helper at the first bad point, but the calling test goes on.
template <typename Map>
void ExpectGridFollows(const SnapshotImage& s, Map map, const char* what)
{
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const P expected = map(P{LatticeX(column), LatticeY(row)});
            const P actual = s.Current(row, column);
            ASSERT_NEAR(actual.x, expected.x, kTolerance) << what << " " << row << "," << column;
            ASSERT_NEAR(actual.y, expected.y, kTolerance) << what << " " << row << "," << column;
        }
    }
}

P Rotated90(P p)
{
    // The centre is the middle of 1..640 and 1..360, not 320 and 180. Corner (1, 1) lands on (500,
    // -139), so a turned grid may reach outside the model rectangle.
    const float cx = 320.5f;
    const float cy = 180.5f;
    return {cx - (p.y - cy), cy + (p.x - cx)};
}

} // namespace

TEST(MeshbendKeystone, CornerDragWarpsTheGridByPerspective)
{
    GridSession session;
    session.Drag({1, 1}, {{41, 21}, {61, 31}});
    const SnapshotImage s = session.Snapshot();
    const P corners[4] = {{61, 31}, {640, 1}, {1, 360}, {640, 360}};
    ExpectGridFollows(s, ExpectedPerspective(corners), "after the drag");
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(s.KeystoneCorner(corner).x, corners[corner].x, kTolerance);
        EXPECT_NEAR(s.KeystoneCorner(corner).y, corners[corner].y, kTolerance);
    }
    EXPECT_NEAR(s.Guide(1).x, ExpectedPerspective(corners)({320, 180}).x, kTolerance);

    // A press finds the corner where it now is, so the way back has to start at (61, 31).
    session.Drag({61, 31}, {{1, 1}});
    ExpectGridFollows(
        session.Snapshot(), [](P p) { return p; }, "dragged back");
}

TEST(MeshbendKeystone, DegenerateKeystoneLeavesTheGridAsItWas)
{
    struct Case
    {
        const char* name;
        P target;
    };
    // Neither target leaves an invertible perspective: the first makes two corners coincide, the
    // second puts three of them on the line x = 640.
    const Case cases[] = {
        {"top-left onto top-right", {640, 1}},
        {"top-left onto the right edge's line", {640, 100}},
    };
    for (const Case& c : cases) {
        GridSession session;
        // Starting from a keystone that is already moved tells "left as it was" apart from "reset
        // to the unwarped grid".
        session.Drag({1, 1}, {{31, 11}});
        const SnapshotImage before = session.Snapshot();
        session.Press(31, 11);
        testing::internal::CaptureStdout();
        session.Mouse(MESHBEND_MOUSE_MOVE, c.target.x, c.target.y, true, false);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "no invert matrix\n") << c.name;
        EXPECT_EQ(session.Snapshot().Bytes(), before.Bytes()) << c.name;

        // The corner is still held after the refused move and the snapshot, so a release with ctrl
        // at a usable place moves it there.
        session.Mouse(MESHBEND_MOUSE_RELEASE, 51, 21, true, false);
        const P corners[4] = {{51, 21}, {640, 1}, {1, 360}, {640, 360}};
        ExpectGridFollows(session.Snapshot(), ExpectedPerspective(corners), c.name);
    }
}

TEST(MeshbendKeystone, RotationTurnsTheKeystoneAboutItsCentre)
{
    GridSession session;
    // The code carries the angle plus 180, so 80180 means no turn and 80270 a quarter turn.
    session.Key(80000 + 180 + 90);
    ExpectGridFollows(session.Snapshot(), Rotated90, "a quarter turn");
    session.Key(80000 + 180);
    ExpectGridFollows(
        session.Snapshot(), [](P p) { return p; }, "turned back");
    // Angles are absolute, not added up: 45 followed by 90 ends at 90, where a sum would give 135.
    session.Key(80000 + 180 + 45);
    session.Key(80000 + 180 + 90);
    ExpectGridFollows(session.Snapshot(), Rotated90, "two eighth turns");
}

TEST(MeshbendKeystone, ZoomShrinksTheKeystoneFromAllSides)
{
    GridSession session;
    session.Key(81000 + 100);
    const SnapshotImage s = session.Snapshot();
    // Zoom 100 moves each side in by a tenth of the size, 64 across and 36 down: 1 + 64 = 65, 640
    // - 64 = 576, 1 + 36 = 37 and 360 - 36 = 324.
    const P corners[4] = {{65, 37}, {576, 37}, {65, 324}, {576, 324}};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(s.KeystoneCorner(corner).x, corners[corner].x, kTolerance);
        EXPECT_NEAR(s.KeystoneCorner(corner).y, corners[corner].y, kTolerance);
    }
    ExpectGridFollows(
        s,
        [](P p) {
            // A rectangle mapped to a smaller one needs only a scale and an offset: the width goes
            // from 639 to 511, so x = 640 gives 65 + 511 = 576.
            return P{65 + (p.x - 1) * 511.0f / 639.0f, 37 + (p.y - 1) * 287.0f / 359.0f};
        },
        "zoom 100");
    session.Key(81000);
    ExpectGridFollows(
        session.Snapshot(), [](P p) { return p; }, "zoom 0");
}
