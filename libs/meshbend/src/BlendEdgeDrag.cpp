/*
 * Turns the horizontal distance of a finished edge drag into a new width for the left or right
 * blend band, choosing the band by the half the drag started in.
 */
#include "BlendEdgeDrag.h"

#include "ModelSpace.h"

#include <algorithm>
#include <cstdio>

namespace meshbend {

namespace {

// With a width of 640 the halves are 321 and up, and 319 and down, so column 320 belongs to
// neither.
constexpr int kRightHalfStart = kModelWidth / 2 + 1;
constexpr int kLeftHalfEnd = kModelWidth / 2 - 1;

float ClampWidth(float width)
{
    return std::clamp(width, 0.0f, float(kModelWidth));
}

} // namespace

void DragBlendEdge(WarpChannelState& state, float releaseX)
{
    WarpSnapshot& live = state.Live();
    const int start = state.blendDragStartX;
    if (start >= kRightHalfStart && live.rightBandOn != 0) {
        // Moving left widens the right band: a start at 500 with width 100 and a release at 480
        // gives 120. The left band below has the signs reversed.
        live.rightBandWidth = ClampWidth(float(start) + live.rightBandWidth - releaseX);
        std::printf("right blend width is %.2f\n", double(live.rightBandWidth));
    } else if (start <= kLeftHalfEnd && live.leftBandOn != 0) {
        live.leftBandWidth = ClampWidth(releaseX + live.leftBandWidth - float(start));
        std::printf("left blend width is %.2f\n", double(live.leftBandWidth));
    }
}

} // namespace meshbend
