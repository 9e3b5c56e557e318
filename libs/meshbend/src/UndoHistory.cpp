/*
 * Shifts whole snapshots along the channel's array, in which entry 0 is live.
 */
#include "UndoHistory.h"

#include <algorithm>

namespace meshbend {

void PushHistory(WarpChannelState& state)
{
    // Goes from the oldest slot down, so no entry is overwritten before it is copied.
    for (int i = kHistoryDepth; i >= 1; --i) {
        state.snapshots[i] = state.snapshots[i - 1];
    }
}

void UndoLatestGrab(WarpChannelState& state)
{
    const int steps = std::min(state.undoCount, kHistoryDepth);
    for (int i = 0; i < steps; ++i) {
        state.snapshots[i] = state.snapshots[i + 1];
    }
}

} // namespace meshbend
