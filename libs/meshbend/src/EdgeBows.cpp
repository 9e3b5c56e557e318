#include "EdgeBows.h"

#include "LineMoves.h"
#include "ModelSpace.h"

#include <cmath>

namespace meshbend {

namespace {

constexpr float kHalfWidth = kModelWidth / 2;
constexpr float kHalfHeight = kModelHeight / 2;

float GuideDistance(const WarpSnapshot& live, int from, int to)
{
    const WarpPoint& a = live.guides[from];
    const WarpPoint& b = live.guides[to];
    return std::hypot(a.curX - b.curX, a.curY - b.curY);
}

// The share of its length that a line keeps when the edge sags by depth at the centre: the sag
// falls off with the square of the distance from the centre and vanishes at the ends.
float BowFactor(float length, float depth, float offsetFromCentre, float half)
{
    const float curvature = depth / (half * half);
    return (length - (depth - curvature * offsetFromCentre * offsetFromCentre)) / length;
}

void MoveToward(WarpPoint& point, const WarpPoint& anchor, float factor)
{
    point.curX = anchor.curX + (point.curX - anchor.curX) * factor;
    point.curY = anchor.curY + (point.curY - anchor.curY) * factor;
}

// Moves the column as an edge-row line move does, toward its outer neighbour or back, until its
// point in edgeRow reaches x; the lean fades toward the opposite edge, which stays.
void ShiftColumnTo(WarpChannelState& state, int column, int edgeRow, float x)
{
    const WarpSnapshot& live = state.Live();
    const float dx = x - live.grid[edgeRow][column].curX;
    const int neighbour = dx > 0.0f ? column + 1 : column - 1;
    if (dx == 0.0f || neighbour < 0 || neighbour >= state.gridColumns) {
        return;
    }
    const float gap = live.grid[edgeRow][neighbour].curX - live.grid[edgeRow][column].curX;
    if (gap == 0.0f) {
        return;
    }
    const LeanWeight weight = edgeRow == 0 ? LeanWeight::FullAtFirst : LeanWeight::FullAtLast;
    LeanColumn(state, column, neighbour, dx / gap, weight);
}

// Spreads the columns along the bowed edge: each gap between neighbouring edge points is weighted
// by its two columns' mean factor plus the bow bias, and the weighted gaps are scaled to span the
// edge from its first to its last point, which stay. The columns are then moved walking outward
// from the guide point, so that each moves against a neighbour that is already in place or not yet
// touched.
void RespaceEdge(WarpChannelState& state, int edgeRow, int guide, const float* factors)
{
    const WarpSnapshot& live = state.Live();
    const int last = state.gridColumns - 1;
    float weighted[kGridColumnSlots] = {};
    float total = 0.0f;
    for (int column = 0; column < last; ++column) {
        const float gap = live.grid[edgeRow][column + 1].curX - live.grid[edgeRow][column].curX;
        weighted[column] = gap * ((factors[column] + factors[column + 1]) / 2.0f + live.bowBias);
        total += weighted[column];
    }
    if (total == 0.0f) {
        return;
    }
    const float scale = (live.grid[edgeRow][last].curX - live.grid[edgeRow][0].curX) / total;
    float target[kGridColumnSlots] = {};
    target[0] = live.grid[edgeRow][0].curX;
    for (int column = 0; column < last; ++column) {
        target[column + 1] = target[column] + scale * weighted[column];
    }

    int split = 1;
    while (split < last && live.grid[0][split].refX < live.guides[guide].refX) {
        ++split;
    }
    for (int column = split; column < last; ++column) {
        ShiftColumnTo(state, column, edgeRow, target[column]);
    }
    for (int column = split - 1; column > 0; --column) {
        ShiftColumnTo(state, column, edgeRow, target[column]);
    }
}

// A bow of the top edge (top true) or the bottom edge by depth at the centre.
void BowHorizontalEdge(WarpChannelState& state, bool top, float depth)
{
    WarpSnapshot& live = state.Live();
    const int movedGuide = top ? kGuideTopCentre : kGuideBottomCentre;
    const int fixedGuide = top ? kGuideBottomCentre : kGuideTopCentre;
    const int edgeRow = top ? 0 : state.gridRows - 1;
    const int anchorRow = top ? state.gridRows - 1 : 0;
    const float length = GuideDistance(live, movedGuide, fixedGuide);

    float factors[kGridColumnSlots] = {};
    for (int column = 0; column < state.gridColumns; ++column) {
        factors[column] =
            BowFactor(length, depth, live.grid[0][column].refX - kHalfWidth, kHalfWidth);
        ScaleColumn(state, column, anchorRow, factors[column]);
    }
    const WarpPoint fixed = live.guides[fixedGuide];
    const float guideFactor = (length - depth) / length;
    MoveToward(live.guides[movedGuide], fixed, guideFactor);
    MoveToward(live.guides[kGuideCentre], fixed, guideFactor);
    RespaceEdge(state, edgeRow, movedGuide, factors);
}

// A bow of the left edge (left true) or the right edge by depth at the middle; the guide point
// follows in x toward the opposite guide and takes y.
void BowVerticalEdge(WarpChannelState& state, bool left, float depth, float y)
{
    WarpSnapshot& live = state.Live();
    const int movedGuide = left ? kGuideLeftMiddle : kGuideRightMiddle;
    const int fixedGuide = left ? kGuideRightMiddle : kGuideLeftMiddle;
    const int anchorColumn = left ? state.gridColumns - 1 : 0;
    const float length = GuideDistance(live, movedGuide, fixedGuide);

    for (int row = 0; row < state.gridRows; ++row) {
        ScaleRow(state, row, anchorColumn,
                 BowFactor(length, depth, live.grid[row][0].refY - kHalfHeight, kHalfHeight));
    }
    WarpPoint& guide = live.guides[movedGuide];
    const float fixedX = live.guides[fixedGuide].curX;
    guide.curX = fixedX + (guide.curX - fixedX) * (length - depth) / length;
    guide.curY = y;
}

} // namespace

void BowTopEdge(WarpChannelState& state, float y)
{
    BowHorizontalEdge(state, true, y - state.Live().guides[kGuideTopCentre].curY);
}

void BowBottomEdge(WarpChannelState& state, float y)
{
    BowHorizontalEdge(state, false, state.Live().guides[kGuideBottomCentre].curY - y);
}

void BowLeftEdge(WarpChannelState& state, float x, float y)
{
    BowVerticalEdge(state, true, x - state.Live().guides[kGuideLeftMiddle].curX, y);
}

void BowRightEdge(WarpChannelState& state, float x, float y)
{
    BowVerticalEdge(state, false, state.Live().guides[kGuideRightMiddle].curX - x, y);
}

} // namespace meshbend
