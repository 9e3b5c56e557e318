#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Evens out the grid lines between two grid points: when the points lie further apart in rows
// than in columns, the rows between them are moved so that their points in the middle column sit
// at equal steps between the two points' rows; otherwise the columns between them, measured along
// the middle row. The guide points on the moved lines keep their place between the lines around
// them. An equalise that would carry a point beyond the coordinate limit (lines folded onto each
// other, say) is not done.
void EqualiseBetween(WarpChannelState& state, int firstRow, int firstColumn, int secondRow,
                     int secondColumn);

} // namespace meshbend
