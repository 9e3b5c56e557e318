#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Puts the channel's live warp and blend settings and its editing fields back to their initial
// values, regenerates the blend curves and resets the grid to the lattice. The undo history and
// the fields that only creating a channel sets are kept.
void ResetChannel(WarpChannelState& state);

} // namespace meshbend
