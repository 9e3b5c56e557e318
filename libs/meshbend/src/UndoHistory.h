#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// Keeps the live snapshot as the newest history entry, dropping the oldest; once per grab.
void PushHistory(WarpChannelState& state);

// Steps the live snapshot back to the newest history entry, moving the older entries up. Only as
// many entries as grabs have filled take part; the undo count stays as it is.
void UndoLatestGrab(WarpChannelState& state);

} // namespace meshbend
