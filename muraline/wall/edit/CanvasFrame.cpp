/*
 * Converts canvas coordinates of the wall drawing to wall pixels, one axis at a time. Of gathers
 * both axes from the layout and the drawing's scale; WallOf and MinCanvasSize then apply the same
 * formula, WallValue.
 */
#include "wall/edit/CanvasFrame.h"

#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinWallSize = 50;
constexpr int kMinCanvasSize = 5;

double WallValue(const CanvasAxis& axis, int offset)
{
    // The conversion to double comes first, so the whole product is floating point. The scale must
    // exceed 1, which both callers check.
    return double(offset) * axis.count / (axis.scale - 1) * axis.cell;
}

} // namespace

CanvasFrame CanvasFrame::Of(const ScreenLayout& layout, const WallScale& scale)
{
    return {{scale.originX, scale.drawWidth, scale.scaleWidth, layout.columns, layout.cellWidth,
             LayoutNumber(layout.totalWidthText)},
            {scale.originY, scale.drawHeight, scale.scaleHeight, layout.rows, layout.cellHeight,
             LayoutNumber(layout.totalHeightText)},
            scale};
}

int WallOf(const CanvasAxis& axis, int canvas)
{
    if (axis.scale <= 1) {
        return 0;
    }
    // With origin 10, scale 101, 2 columns and cell 1920, canvas 60 gives 50 x 2 / 100 x 1920 =
    // 1920.
    return int(std::trunc(WallValue(axis, canvas - axis.origin)));
}

int MinCanvasSize(const CanvasAxis& axis)
{
    const double wall = double(axis.count) * axis.cell;
    if (axis.scale <= 1 || wall <= 0) {
        return kMinCanvasSize;
    }
    // For scale 1001 and a wall of 3840 the start is 13, worth 49.92, so one step gives 14.
    int n = int(std::trunc(kMinWallSize * (axis.scale - 1) / wall));
    // The start lies at most 50 steps short of the answer (fewer on a wall smaller than its image).
    for (int step = 0; step <= kMinWallSize && WallValue(axis, n) < kMinWallSize; ++step) {
        ++n;
    }
    return std::max(n, kMinCanvasSize);
}
