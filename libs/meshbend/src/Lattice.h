#pragma once

#include "ModelSpace.h"
#include "WarpChannelState.h"

namespace meshbend {

// Positions of the lattice lines: 19 rows, and 33 or 34 columns depending on the shift.
struct LatticeLines
{
    float rowY[kGridRowSlots];
    int rowCount;
    float columnX[kGridColumnSlots];
    int columnCount;
};

// Rows at y = 1 and every multiple of 20; columns at x = 1, x = 640 and every x for which
// x + (shift truncated) is a multiple of 20.
LatticeLines BuildLattice(float horizontalShift);

// Sets the grid size fields from the live shift. With resetPoints every grid point goes back to its
// lattice position (reference and current alike) and the unused slots are cleared; otherwise a
// grid whose columns no longer match the lattice has its warp carried over to the new columns.
void RebuildLattice(WarpChannelState& state, bool resetPoints);

} // namespace meshbend
