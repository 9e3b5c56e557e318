#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// When code is an arrow key and a point is selected (a guide point, else a grid point), moves it
// one arrow step that way through the move operation, so that lines and bows follow as they do for
// a drag, and returns true. Otherwise changes nothing and returns false.
bool NudgeSelectedPoint(WarpChannelState& state, unsigned code);

// In the blend modes (edit mode 2 and above), widens the right band by rightStep pixels and narrows
// the left one by as much, each only while it is on and within 0 to 640. Returns whether the mode
// allows it.
bool AdjustBandWidths(WarpChannelState& state, int rightStep);

} // namespace meshbend
