/*
 * Turns mouse events on the preview canvas into edits of one channel's warp. In edit mode 1 a
 * press selects and holds a point, moves with ctrl or shift drag it, and the release lets it go.
 * In modes 2 and up the press notes where a blend edge drag starts and the release applies it. An
 * armed two-point state uses two presses: the first stores its point, the second equalises between
 * the two. Edits are followed by a rebuild of the channel, and the map is encoded only after that.
 */
#include "BlendEdgeDrag.h"
#include "ChannelProducts.h"
#include "ChannelTable.h"
#include "HitTest.h"
#include "ModelSpace.h"
#include "MoveOperation.h"
#include "TwoPointEqualise.h"
#include "UndoHistory.h"
#include "meshbend.h"

#include <algorithm>

using namespace meshbend;

namespace {

// Canvas coordinates come from the caller's mouse, which may be captured far outside the canvas;
// they are held within the coordinate limit before any arithmetic.
float CanvasCoordinate(int value)
{
    const int limit = int(kCoordinateLimit);
    return float(std::clamp(value, -limit, limit));
}

// Canvas 9 becomes model 1, the first column or row, and canvas 648 becomes 640, the last column.
float ModelCoordinate(int canvasValue)
{
    return CanvasCoordinate(canvasValue) - float(kCanvasMargin);
}

int Press(int channel, WarpChannelState& state, int x, int y)
{
    if (state.editMode != 1) {
        state.blendDragStartX = int(CanvasCoordinate(x));
        return MESHBEND_NOTHING_TO_SEND;
    }
    if (SelectPointAt(state, ModelCoordinate(x), ModelCoordinate(y))) {
        state.pointHeld = 1;
        ++state.undoCount;
        PushHistory(state);
        RebuildChannel(state, LatticeMode::CarryOver);
        PublishRecord(channel, state);
        // Only an idle two-point state ends the press here; otherwise the same press goes on to
        // serve as the first or second point.
        if (state.twoPointState == kTwoPointIdle) {
            return MESHBEND_RECORD_CHANGED;
        }
    }
    const bool rowSelected = state.selectedRow != kNoSelection;
    if (state.twoPointState == kTwoPointArmed && rowSelected) {
        state.firstPointRow = state.selectedRow;
        state.firstPointColumn = state.selectedColumn;
        state.twoPointState = kTwoPointFirstTaken;
        return MESHBEND_NOTHING_TO_SEND;
    }
    if (state.twoPointState == kTwoPointFirstTaken && rowSelected) {
        state.twoPointState = kTwoPointIdle;
        EqualiseBetween(state, state.firstPointRow, state.firstPointColumn, state.selectedRow,
                        state.selectedColumn);
        RebuildChannel(state, LatticeMode::CarryOver);
        EncodeMap(channel, state);
        return MESHBEND_MAP_ENCODED;
    }
    return MESHBEND_NOTHING_TO_SEND;
}

int Move(WarpChannelState& state, int x, int y, bool modifier)
{
    // The map is not encoded while the drag goes on, only at its release.
    if (modifier && state.editMode == 1 && state.pointHeld != 0) {
        ApplyMove(state, ModelCoordinate(x), ModelCoordinate(y), 0.0f, 0.0f);
        RebuildChannel(state, LatticeMode::CarryOver);
    }
    return MESHBEND_NOTHING_TO_SEND;
}

int Release(int channel, WarpChannelState& state, int x, int y, bool modifier)
{
    if (state.editMode == 1) {
        if (state.pointHeld == 0) {
            return MESHBEND_NOTHING_TO_SEND;
        }
        // The point is let go with or without a modifier; without one it stays where the last
        // applied move put it.
        state.pointHeld = 0;
        if (modifier) {
            ApplyMove(state, ModelCoordinate(x), ModelCoordinate(y), 0.0f, 0.0f);
            RebuildChannel(state, LatticeMode::CarryOver);
            EncodeMap(channel, state);
        }
    } else if (state.editMode >= 2) {
        // Stays in canvas coordinates, with no margin taken off, to match the start position that
        // the press stored.
        DragBlendEdge(state, CanvasCoordinate(x));
        RebuildChannel(state, LatticeMode::CarryOver);
    }
    return MESHBEND_NOTHING_TO_SEND;
}

} // namespace

extern "C" int on_mouse(int event, int x, int y, bool ctrl, bool shift, int channel)
{
    WarpChannelState* state = FindCreatedChannel(channel);
    if (state == nullptr) {
        return MESHBEND_NOTHING_TO_SEND;
    }
    switch (event) {
    case MESHBEND_MOUSE_PRESS:
        return Press(channel, *state, x, y);
    case MESHBEND_MOUSE_MOVE:
        return Move(*state, x, y, ctrl || shift);
    case MESHBEND_MOUSE_RELEASE:
        return Release(channel, *state, x, y, ctrl || shift);
    default:
        return MESHBEND_NOTHING_TO_SEND;
    }
}
