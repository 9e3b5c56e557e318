#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Turns the keystone corners by rotation degrees and shrinks them by the zoom delta, then carries
// every grid and guide point from the previous keystone to the new one by perspective. Returns
// false, after printing "no invert matrix", when the new keystone is degenerate; the points are
// then partly moved and the caller restores them.
bool UpdateKeystone(WarpChannelState& state, float rotation, float zoom);

} // namespace meshbend
