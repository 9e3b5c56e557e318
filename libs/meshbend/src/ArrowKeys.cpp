/*
 * Edits the live warp state in response to keys: an arrow key becomes a move of the selected
 * point, and a band step becomes a change of the left and right blend widths. The point's target
 * is computed here and handed to ApplyMove, while the widths are written straight into the live
 * snapshot. Both entry points return false when the state does not allow the edit.
 */
#include "ArrowKeys.h"

#include "ModelSpace.h"
#include "MoveOperation.h"
#include "meshbend.h"

#include <algorithm>
#include <cstdio>

namespace meshbend {

namespace {

struct ArrowDirection
{
    unsigned code;
    float dx;
    float dy;
};

// Model y grows downwards, so up is the negative direction.
constexpr ArrowDirection kArrows[] = {
    {MESHBEND_KEY_LEFT, -1.0f, 0.0f},
    {MESHBEND_KEY_UP, 0.0f, -1.0f},
    {MESHBEND_KEY_RIGHT, 1.0f, 0.0f},
    {MESHBEND_KEY_DOWN, 0.0f, 1.0f},
};

// A selected guide point wins over a selected grid point. The result points into the live
// snapshot, and indices outside the guide or grid range count as no selection and give null.
const WarpPoint* SelectedPoint(const WarpChannelState& state)
{
    const WarpSnapshot& live = state.Live();
    if (state.selectedGuide >= 0 && state.selectedGuide < kGuidePointCount) {
        return &live.guides[state.selectedGuide];
    }
    if (state.selectedRow >= 0 && state.selectedRow < state.gridRows && state.selectedColumn >= 0 &&
        state.selectedColumn < state.gridColumns) {
        return &live.grid[state.selectedRow][state.selectedColumn];
    }
    return nullptr;
}

float ClampWidth(float width)
{
    return std::clamp(width, 0.0f, float(kModelWidth));
}

} // namespace

bool NudgeSelectedPoint(WarpChannelState& state, unsigned code)
{
    const auto arrow = std::find_if(std::begin(kArrows), std::end(kArrows),
                                    [code](const ArrowDirection& a) { return a.code == code; });
    const WarpPoint* point = SelectedPoint(state);
    if (arrow == std::end(kArrows) || point == nullptr) {
        return false;
    }
    WarpSnapshot& live = state.Live();
    // Has to be stored before ApplyMove runs, so that it holds the shift from before this step.
    live.previousHorizontalShift = live.horizontalShift;
    // The target goes to the move operation with the point still where it was: a line move or a
    // bow measures the drag from the point's position, so moving the point first would leave them
    // nothing to do.
    const float x = point->curX + arrow->dx * state.arrowStep;
    const float y = point->curY + arrow->dy * state.arrowStep;
    ApplyMove(state, x, y, 0.0f, 0.0f);
    return true;
}

bool AdjustBandWidths(WarpChannelState& state, int rightStep)
{
    if (state.editMode < 2) {
        return false;
    }
    WarpSnapshot& live = state.Live();
    // The opposite signs move the inner edges of both bands the same way: a step of 5 takes a
    // right width of 100 to 105 and a left width of 100 to 95, which shifts both edges 5 pixels to
    // the left.
    if (live.rightBandOn != 0) {
        live.rightBandWidth = ClampWidth(live.rightBandWidth + float(rightStep));
        std::printf("right blend width is %.2f\n", double(live.rightBandWidth));
    }
    if (live.leftBandOn != 0) {
        live.leftBandWidth = ClampWidth(live.leftBandWidth - float(rightStep));
        std::printf("left blend width is %.2f\n", double(live.leftBandWidth));
    }
    return true;
}

} // namespace meshbend
