#include "LineMoves.h"

#include <algorithm>
#include <cmath>

namespace meshbend {

namespace {

float Share(LeanWeight weight, int index, int cells)
{
    switch (weight) {
    case LeanWeight::FullAtFirst:
        return float(cells - index) / float(cells);
    case LeanWeight::FullAtLast:
        return float(index) / float(cells);
    case LeanWeight::Uniform:
        break;
    }
    return 1.0f;
}

float Distance(const WarpPoint& a, const WarpPoint& b)
{
    return std::hypot(a.curX - b.curX, a.curY - b.curY);
}

// Distances that divide a drag; a collapsed line must not turn the drag into infinity.
float DivisorDistance(const WarpPoint& a, const WarpPoint& b)
{
    return std::max(1.0f, Distance(a, b));
}

// The neighbouring line in the direction of delta; when that lies outside the grid the inner
// neighbour is taken and the returned sign is -1, so that the lean still goes the way of delta.
int NeighbourLine(int line, float delta, int lineCount, float& sign)
{
    const int neighbour = delta > 0.0f ? line + 1 : line - 1;
    sign = 1.0f;
    if (neighbour < 0 || neighbour >= lineCount) {
        sign = -1.0f;
        return delta > 0.0f ? line - 1 : line + 1;
    }
    return neighbour;
}

void RefreshCornerOffsets(WarpChannelState& state)
{
    WarpSnapshot& live = state.Live();
    const int last = state.gridRows - 1;
    const int right = state.gridColumns - 1;
    const WarpPoint* corners[4] = {&live.grid[0][0], &live.grid[0][right], &live.grid[last][0],
                                   &live.grid[last][right]};
    for (int corner = 0; corner < 4; ++corner) {
        live.keystoneCornerOffsets[2 * corner] =
            live.keystoneCorners[2 * corner] - corners[corner]->curX;
        live.keystoneCornerOffsets[2 * corner + 1] =
            live.keystoneCorners[2 * corner + 1] - corners[corner]->curY;
    }
}

// The top or bottom row: the column stretches toward the far end so that the point reaches y,
// then leans sideways toward x, fully at the dragged end and not at all at the other.
void MoveEdgeRowPoint(WarpChannelState& state, int row, int column, float x, float y)
{
    WarpSnapshot& live = state.Live();
    const bool top = row == 0;
    const int anchorRow = top ? state.gridRows - 1 : 0;
    WarpPoint& point = live.grid[row][column];
    const float length = DivisorDistance(point, live.grid[anchorRow][column]);
    const float stretch = top ? point.curY - y : y - point.curY;
    ScaleColumn(state, column, anchorRow, (length + stretch) / length);

    const float dx = x - point.curX;
    float sign = 1.0f;
    const int neighbour = NeighbourLine(column, dx, state.gridColumns, sign);
    const float t = sign * std::fabs(dx) / DivisorDistance(point, live.grid[row][neighbour]);
    LeanColumn(state, column, neighbour, t, top ? LeanWeight::FullAtFirst : LeanWeight::FullAtLast);
}

// The left or right column: the row stretches toward the far end so that the point reaches x,
// then leans up or down toward y, fully at the dragged end.
void MoveEdgeColumnPoint(WarpChannelState& state, int row, int column, float x, float y)
{
    WarpSnapshot& live = state.Live();
    const bool left = column == 0;
    const int anchorColumn = left ? state.gridColumns - 1 : 0;
    WarpPoint& point = live.grid[row][column];
    const float length = DivisorDistance(point, live.grid[row][anchorColumn]);
    const float stretch = left ? point.curX - x : x - point.curX;
    ScaleRow(state, row, anchorColumn, (length + stretch) / length);

    const float dy = y - point.curY;
    float sign = 1.0f;
    const int neighbour = NeighbourLine(row, dy, state.gridRows, sign);
    const float t = sign * std::fabs(dy) / DivisorDistance(point, live.grid[neighbour][column]);
    LeanRow(state, row, neighbour, t, left ? LeanWeight::FullAtFirst : LeanWeight::FullAtLast);
}

// An inner point: its column leans toward the neighbour column in the direction of the drag, then
// its row toward the neighbour row.
void MoveInnerPoint(WarpChannelState& state, int row, int column, float x, float y)
{
    WarpSnapshot& live = state.Live();
    WarpPoint& point = live.grid[row][column];
    const float dx = x - point.curX;
    const int sideways = dx > 0.0f ? column + 1 : column - 1;
    LeanColumn(state, column, sideways,
               std::fabs(dx) / DivisorDistance(point, live.grid[row][sideways]),
               LeanWeight::Uniform);
    const float dy = y - point.curY;
    const int upDown = dy > 0.0f ? row + 1 : row - 1;
    LeanRow(state, row, upDown, std::fabs(dy) / DivisorDistance(point, live.grid[upDown][column]),
            LeanWeight::Uniform);
}

} // namespace

void LeanColumn(WarpChannelState& state, int column, int toward, float t, LeanWeight weight)
{
    WarpSnapshot& live = state.Live();
    for (int row = 0; row < state.gridRows; ++row) {
        WarpPoint& point = live.grid[row][column];
        const WarpPoint& target = live.grid[row][toward];
        const float share = Share(weight, row, state.cellRows) * t;
        point.curX += share * (target.curX - point.curX);
        point.curY += share * (target.curY - point.curY);
    }
}

void LeanRow(WarpChannelState& state, int row, int toward, float t, LeanWeight weight)
{
    WarpSnapshot& live = state.Live();
    for (int column = 0; column < state.gridColumns; ++column) {
        WarpPoint& point = live.grid[row][column];
        const WarpPoint& target = live.grid[toward][column];
        const float share = Share(weight, column, state.cellColumns) * t;
        point.curX += share * (target.curX - point.curX);
        point.curY += share * (target.curY - point.curY);
    }
}

void ScaleColumn(WarpChannelState& state, int column, int anchorRow, float factor)
{
    WarpSnapshot& live = state.Live();
    const WarpPoint anchor = live.grid[anchorRow][column];
    for (int row = 0; row < state.gridRows; ++row) {
        WarpPoint& point = live.grid[row][column];
        point.curX = anchor.curX + (point.curX - anchor.curX) * factor;
        point.curY = anchor.curY + (point.curY - anchor.curY) * factor;
    }
}

void ScaleRow(WarpChannelState& state, int row, int anchorColumn, float factor)
{
    WarpSnapshot& live = state.Live();
    const WarpPoint anchor = live.grid[row][anchorColumn];
    for (int column = 0; column < state.gridColumns; ++column) {
        WarpPoint& point = live.grid[row][column];
        point.curX = anchor.curX + (point.curX - anchor.curX) * factor;
        point.curY = anchor.curY + (point.curY - anchor.curY) * factor;
    }
}

void MoveGridPoint(WarpChannelState& state, float x, float y)
{
    const int row = state.selectedRow;
    const int column = state.selectedColumn;
    if (row < 0 || row >= state.gridRows || column < 0 || column >= state.gridColumns) {
        return;
    }
    WarpSnapshot& live = state.Live();
    if (!state.lineDrag) {
        live.grid[row][column].curX = x;
        live.grid[row][column].curY = y;
        return;
    }
    if (row == 0 || row == state.gridRows - 1) {
        MoveEdgeRowPoint(state, row, column, x, y);
    } else if (column == 0 || column == state.gridColumns - 1) {
        MoveEdgeColumnPoint(state, row, column, x, y);
    } else {
        MoveInnerPoint(state, row, column, x, y);
    }
    if (state.selectedGuide == kGuideLeftMiddle || state.selectedGuide == kGuideRightMiddle) {
        live.guides[state.selectedGuide].curX = x;
        live.guides[state.selectedGuide].curY = y;
    }
    RefreshCornerOffsets(state);
}

} // namespace meshbend
