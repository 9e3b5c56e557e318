/*
 * Turns a press in model space into a selection held in the channel state. Candidates are tried in
 * a fixed order and the first hit ends the search, so the order, not the distance, decides between
 * points that lie close together. Later moves read the selected row, column and guide from the
 * state.
 */
#include "HitTest.h"

#include <cmath>

namespace meshbend {

namespace {

// The centre guide point is never grabbed.
constexpr int kGrabbableGuides[] = {kGuideTopCentre, kGuideBottomCentre, kGuideLeftMiddle,
                                    kGuideRightMiddle};

bool Hits(const WarpPoint& point, float x, float y)
{
    // The hit area is an open square: with a radius of 8, a point at x = 100 is hit from 107.9 but
    // not from 108.
    return std::fabs(point.curX - x) < kHitRadius && std::fabs(point.curY - y) < kHitRadius;
}

bool SelectGuideAt(WarpChannelState& state, float x, float y)
{
    WarpSnapshot& live = state.Live();
    for (int guide : kGrabbableGuides) {
        if (!Hits(live.guides[guide], x, y)) {
            continue;
        }
        state.selectedGuide = guide;
        // The middle guide points also stand for the grid point they sit on.
        if (guide == kGuideLeftMiddle || guide == kGuideRightMiddle) {
            // With 19 rows this gives row 9, the lattice line at y = 180.
            state.selectedRow = (state.gridRows - 1) / 2;
            state.selectedColumn = guide == kGuideLeftMiddle ? 0 : state.gridColumns - 1;
        }
        live.previousHorizontalShift = live.horizontalShift;
        return true;
    }
    return false;
}

bool SelectGridPointAt(WarpChannelState& state, int row, int column, float x, float y)
{
    if (!Hits(state.Live().grid[row][column], x, y)) {
        return false;
    }
    state.selectedRow = row;
    state.selectedColumn = column;
    return true;
}

} // namespace

bool SelectPointAt(WarpChannelState& state, float x, float y)
{
    state.selectedRow = kNoSelection;
    state.selectedColumn = kNoSelection;
    state.selectedGuide = kNoSelection;
    if (state.keystoneCornersOn && SelectGuideAt(state, x, y)) {
        return true;
    }
    const int lastRow = state.gridRows - 1;
    const int lastColumn = state.gridColumns - 1;
    // Corners go before the full scan because a neighbouring column can lie within the hit radius:
    // a shift of 1 puts columns at x = 639 and x = 640, and row order alone would pick 639.
    const int corners[4][2] = {{0, 0}, {0, lastColumn}, {lastRow, 0}, {lastRow, lastColumn}};
    for (const auto& corner : corners) {
        if (SelectGridPointAt(state, corner[0], corner[1], x, y)) {
            return true;
        }
    }
    for (int row = 0; row < state.gridRows; ++row) {
        for (int column = 0; column < state.gridColumns; ++column) {
            if (SelectGridPointAt(state, row, column, x, y)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace meshbend
