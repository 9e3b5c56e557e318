#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Stretches the channel's output window (window x, y, width and height) of the current map plane
// over the whole output by bilinear interpolation; the result becomes the current plane. A window
// origin beyond the map plane is held at its last row or column, so that the lookup never leaves
// the plane.
void ApplyOutputWindow(WarpChannelState& state);

} // namespace meshbend
