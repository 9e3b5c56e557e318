#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Ends a drag of a blend-band edge that started at the canvas x stored at the press: a drag that
// started in the right half widens or narrows the right band, one in the left half the left band,
// each only while that band is on. A drag from the centre column changes nothing.
void DragBlendEdge(WarpChannelState& state, float releaseX);

} // namespace meshbend
