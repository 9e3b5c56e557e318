#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// A point is hit when the press lies less than this many model pixels from it in x and in y.
inline constexpr float kHitRadius = 8.0f;

// Clears the selection and selects the first point hit by a press at (x, y) in model space: the
// guide points (top centre, bottom centre, left middle, right middle; only while the corner points
// move the keystone), then the four grid corners, then every grid point row by row. Returns whether
// a point was hit.
bool SelectPointAt(WarpChannelState& state, float x, float y);

} // namespace meshbend
