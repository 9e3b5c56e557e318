#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// The one move that drags, rotation and zoom go through: acts on the channel's selection with the
// target position (x, y) in model space, a rotation delta in degrees and a zoom delta. A keystone
// corner or a rotation or zoom moves the whole keystone; the centre guide points bow the top or
// bottom edge, the middle ones the side edges (or, with the line-drag flag, move their grid point);
// a grid point moves alone or with its lines.
//
// A move that would leave the grid degenerate (a keystone that cannot be inverted) or any point not
// finite or beyond the coordinate limit leaves the live snapshot as it was and returns false.
bool ApplyMove(WarpChannelState& state, float x, float y, float rotation, float zoom);

} // namespace meshbend
