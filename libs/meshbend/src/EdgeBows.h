#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Bows the top edge (through the top-centre guide point) so that its centre sits at height y while
// its ends and the bottom edge stay, then re-spaces the columns along it.
void BowTopEdge(WarpChannelState& state, float y);

// The same for the bottom edge through the bottom-centre guide point, the top edge staying.
void BowBottomEdge(WarpChannelState& state, float y);

// Bows the left edge (through the left-middle guide point) so that its middle sits at x, the right
// edge staying; the guide point goes to (x, y).
void BowLeftEdge(WarpChannelState& state, float x, float y);

// The same for the right edge through the right-middle guide point, the left edge staying.
void BowRightEdge(WarpChannelState& state, float x, float y);

} // namespace meshbend
