#include "Lattice.h"

#include <algorithm>

namespace meshbend {

namespace {

// Shifts come from commands (at most 5000) or from validated files; the clamp only keeps the
// conversion to int defined.
constexpr float kShiftBound = 100000.0f;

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
    state.gridRows = lines.rowCount;
    state.gridColumns = lines.columnCount;
    state.cellRows = lines.rowCount - 1;
    state.cellColumns = lines.columnCount - 1;
    if (!resetPoints) {
        return;
    }
    WarpSnapshot& live = state.Live();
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
