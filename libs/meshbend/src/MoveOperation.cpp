/*
 * Applies one move to the channel's selection by choosing the kind of edit it calls for. An
 * enabled keystone corner comes first, then rotation or zoom, then the guide points, and a plain
 * grid point is what remains. Within that choice, only the keystone update can report failure.
 */
#include "MoveOperation.h"

#include "EdgeBows.h"
#include "GeometryGuard.h"
#include "Keystone.h"
#include "LineMoves.h"

namespace meshbend {

namespace {

// The keystone corner that the selected grid point is, or -1.
int SelectedKeystoneCorner(const WarpChannelState& state)
{
    const int row = state.selectedRow;
    const int column = state.selectedColumn;
    const int lastRow = state.gridRows - 1;
    const int lastColumn = state.gridColumns - 1;
    const bool cornerRow = row == 0 || row == lastRow;
    const bool cornerColumn = column == 0 || column == lastColumn;
    if (!cornerRow || !cornerColumn) {
        return -1;
    }
    // Corners count row by row: the last row with column 0 gives 2 + 0 = 2, whose x and y are
    // entries 4 and 5 of the corner arrays.
    return (row == 0 ? 0 : 2) + (column == 0 ? 0 : 1);
}

bool MoveSelection(WarpChannelState& state, float x, float y, float rotation, float zoom)
{
    WarpSnapshot& live = state.Live();
    const int corner = SelectedKeystoneCorner(state);
    if (corner >= 0 && state.keystoneCornersOn) {
        live.keystoneCorners[2 * corner] = live.keystoneCornerOffsets[2 * corner] + x;
        live.keystoneCorners[2 * corner + 1] = live.keystoneCornerOffsets[2 * corner + 1] + y;
        return UpdateKeystone(state, rotation, zoom);
    }
    // Here x and y play no part.
    if (rotation != 0.0f || zoom != 0.0f) {
        return UpdateKeystone(state, rotation, zoom);
    }
    switch (state.selectedGuide) {
    case kGuideTopCentre:
        BowTopEdge(state, y);
        return true;
    case kGuideBottomCentre:
        BowBottomEdge(state, y);
        return true;
    case kGuideLeftMiddle:
    case kGuideRightMiddle:
        // With line drag on, the side guides leave the switch and move as grid points; the top and
        // bottom guides bow either way.
        if (!state.lineDrag) {
            if (state.selectedGuide == kGuideLeftMiddle) {
                BowLeftEdge(state, x, y);
            } else {
                BowRightEdge(state, x, y);
            }
            return true;
        }
        break;
    default:
        break;
    }
    MoveGridPoint(state, x, y);
    return true;
}

} // namespace

bool ApplyMove(WarpChannelState& state, float x, float y, float rotation, float zoom)
{
    // A corner is written before UpdateKeystone can fail, so the edit must run inside EditGeometry
    // for a refused move to leave the snapshot unchanged.
    return EditGeometry(state, [&] { return MoveSelection(state, x, y, rotation, zoom); });
}

} // namespace meshbend
