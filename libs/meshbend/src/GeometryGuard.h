#pragma once

#include "SnapshotValidation.h"
#include "WarpChannelState.h"

namespace meshbend {

// Runs an edit of the live grid and keeps its result only when the edit reports success and every
// point stays finite and within the coordinate limit; otherwise the live snapshot is put back as
// it was. Returns whether the result was kept.
template <typename Edit>
bool EditGeometry(WarpChannelState& state, Edit edit)
{
    const WarpSnapshot before = state.Live();
    if (edit() && GeometryWithinLimits(state.Live())) {
        return true;
    }
    state.Live() = before;
    return false;
}

} // namespace meshbend
