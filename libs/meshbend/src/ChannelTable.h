#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// The channel's state, or null when the number lies outside 0 to 15.
WarpChannelState* FindChannel(int channel);

// The channel's state, or null when the number lies outside 0 to 15 or the channel has no buffers
// (never created, or deleted).
WarpChannelState* FindCreatedChannel(int channel);

} // namespace meshbend
