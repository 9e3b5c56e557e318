#include "Lattice.h"

#include "Perspective.h"

#include <algorithm>

namespace meshbend {

namespace {

// Shifts come from commands (at most 5000) or from validated files; the clamp only keeps the
// conversion to int defined.
constexpr float kShiftBound = 100000.0f;

bool GridOnLines(const WarpSnapshot& live, const LatticeLines& lines)
{
    for (int column = 0; column < lines.columnCount; ++column) {
        if (live.grid[0][column].refX != lines.columnX[column]) {
            return false;
        }
    }
    return true;
}

// Where the warp of the cell whose reference rectangle starts at old (row, column) puts the
// reference point (x, y) of that rectangle's top or bottom edge.
WarpPoint Resample(const WarpPoint (&old)[kGridRowSlots][kGridColumnSlots], int row, int column,
                   float x, float y)
{
    const WarpPoint& topLeft = old[row][column];
    const WarpPoint& topRight = old[row][column + 1];
    const WarpPoint& bottomLeft = old[row + 1][column];
    const WarpPoint& bottomRight = old[row + 1][column + 1];
    const PlanePoint corners[4] = {{topLeft.curX, topLeft.curY},
                                   {topRight.curX, topRight.curY},
                                   {bottomLeft.curX, bottomLeft.curY},
                                   {bottomRight.curX, bottomRight.curY}};
    const double width = double(topRight.refX) - topLeft.refX;
    const double height = double(bottomLeft.refY) - topLeft.refY;
    const auto warp = RectangleToQuad(width, height, corners);
    const auto image =
        warp ? Apply(*warp, {double(x) - topLeft.refX, double(y) - topLeft.refY}) : std::nullopt;
    if (image) {
        return {x, y, float(image->x), float(image->y)};
    }
    // A collapsed cell has no perspective; its edge is still a segment to interpolate along.
    const bool top = y == topLeft.refY;
    const WarpPoint& from = top ? topLeft : bottomLeft;
    const WarpPoint& to = top ? topRight : bottomRight;
    const float t = width > 0.0 ? float((double(x) - topLeft.refX) / width) : 0.0f;
    return {x, y, from.curX + t * (to.curX - from.curX), from.curY + t * (to.curY - from.curY)};
}

// Re-samples the warp of the grid on its old columns at the new columns: a column that stays
// keeps its points, any other takes the image of its lattice position under the old cell that
// holds it. The rows never change.
void CarryOver(WarpSnapshot& live, int oldColumns, const LatticeLines& lines)
{
    WarpPoint old[kGridRowSlots][kGridColumnSlots];
    std::copy(&live.grid[0][0], &live.grid[0][0] + kGridRowSlots * kGridColumnSlots, &old[0][0]);
    const int lastRow = lines.rowCount - 1;
    int cell = 0;
    for (int column = 0; column < kGridColumnSlots; ++column) {
        if (column >= lines.columnCount) {
            for (int row = 0; row < kGridRowSlots; ++row) {
                live.grid[row][column] = {};
            }
            continue;
        }
        const float x = lines.columnX[column];
        while (cell < oldColumns - 2 && old[0][cell + 1].refX <= x) {
            ++cell;
        }
        for (int row = 0; row < lines.rowCount; ++row) {
            const float y = lines.rowY[row];
            if (old[0][cell].refX == x) {
                live.grid[row][column] = old[row][cell];
            } else if (old[0][cell + 1].refX == x) {
                live.grid[row][column] = old[row][cell + 1];
            } else {
                live.grid[row][column] = Resample(old, std::min(row, lastRow - 1), cell, x, y);
            }
        }
    }
}

} // namespace

LatticeLines BuildLattice(float horizontalShift)
{
    LatticeLines lines{};
    lines.rowY[lines.rowCount++] = 1.0f;
    for (int y = kGridSpacing; y <= kModelHeight; y += kGridSpacing) {
        lines.rowY[lines.rowCount++] = float(y);
    }
    const int shift = int(std::clamp(horizontalShift, -kShiftBound, kShiftBound));
    for (int x = 1; x <= kModelWidth; ++x) {
        if (x == 1 || x == kModelWidth || (x + shift) % kGridSpacing == 0) {
            lines.columnX[lines.columnCount++] = float(x);
        }
    }
    return lines;
}

void RebuildLattice(WarpChannelState& state, bool resetPoints)
{
    const LatticeLines lines = BuildLattice(state.Live().horizontalShift);
    const int oldColumns = state.gridColumns;
    state.gridRows = lines.rowCount;
    state.gridColumns = lines.columnCount;
    state.cellRows = lines.rowCount - 1;
    state.cellColumns = lines.columnCount - 1;
    WarpSnapshot& live = state.Live();
    if (!resetPoints) {
        // A grid loaded from a file already sits on the lattice of its own shift.
        if (!GridOnLines(live, lines) && oldColumns >= 2 && oldColumns <= kGridColumnSlots) {
            CarryOver(live, oldColumns, lines);
        }
        return;
    }
    for (int row = 0; row < kGridRowSlots; ++row) {
        for (int column = 0; column < kGridColumnSlots; ++column) {
            WarpPoint& point = live.grid[row][column];
            if (row < lines.rowCount && column < lines.columnCount) {
                point = {lines.columnX[column], lines.rowY[row], lines.columnX[column],
                         lines.rowY[row]};
            } else {
                point = {};
            }
        }
    }
}

} // namespace meshbend
