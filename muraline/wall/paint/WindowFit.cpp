/*
 * Brings the visible windows back in line with the wall image, walking the list once and removing,
 * skipping or rebuilding each. For a rebuild the wall rectangle is corrected first and the canvas
 * rectangle derived from it, so rounding in canvas pixels does not build up over repeated fits.
 * The rebuilt window is put to the admission rules before it takes its place in the list.
 */
#include "wall/paint/WindowFit.h"

#include "models/DeviceType_State.h"
#include "models/LayoutCells.h"
#include "wall/model/WallState.h"
#include "wall/paint/WallScale.h"
#include "wall/paint/WindowCrop.h"

#include <cmath>
#include <memory>

namespace {

std::int32_t Truncated(double value)
{
    return std::int32_t(std::trunc(value));
}

} // namespace

QStringList FitWindowsToWall(WallState& wall, const WallScale& scale,
                             const WindowFitContext& context)
{
    QStringList refusals;
    WindowList& windows = *wall.m_pWindowList;
    const ScreenLayout& layout = wall.m_screenLayout;
    const int totalWidth = LayoutNumber(layout.totalWidthText);
    const int totalHeight = LayoutNumber(layout.totalHeightText);
    const double sx = scale.FactorX();
    const double sy = scale.FactorY();
    const int imageLeft = scale.originX;
    const int imageTop = scale.originY;
    const int imageRight = scale.originX + scale.drawWidth;
    const int imageBottom = scale.originY + scale.drawHeight;
    const CanvasArea area = scale.Area();

    for (int i = 0; i < windows.Count();) {
        const CRectangle& window = *windows.At(i);
        if (window.IsHidden()) {
            ++i;
            continue;
        }
        const IntRect canvas = window.GetRect();
        if (canvas.right < imageLeft || canvas.bottom < imageTop || canvas.left >= imageRight ||
            canvas.top >= imageBottom) {
            // The index stays as it is, because the next window is expected to have moved into
            // this place.
            wall.RemoveWindow(i);
            continue;
        }
        const bool inside = canvas.left >= imageLeft && canvas.top >= imageTop &&
                            canvas.right < imageRight && canvas.bottom < imageBottom;
        if (inside && window.GetCanvasArea() == area && !wall.m_forceRebuild) {
            ++i;
            continue;
        }
        IntRect placed = window.GetWallRect();
        if (!inside) {
            if (canvas.left < imageLeft) {
                placed.left = 0;
            }
            if (canvas.top < imageTop) {
                placed.top = 0;
            }
        }
        // The first test uses the canvas rectangle the window still has, the second the place the
        // current factors give its wall edge. With a factor of 900 / 3840 and an image 901 wide, a
        // right edge of 3845 scales to 901.2 and is put at the total width.
        if (canvas.right >= imageRight || sx * placed.right >= scale.drawWidth) {
            placed.right = totalWidth;
        }
        if (canvas.bottom >= imageBottom || sy * placed.bottom >= scale.drawHeight) {
            placed.bottom = totalHeight;
        }

        WindowRecord record = window.GetRecord();
        if (context.kind == DeviceKind::Processor && context.model != nullptr) {
            ApplyWholeCrop(record.attributes,
                           context.model->InputToPort(record.source.sourceNumber), placed);
        }
        record.attributes.savedWallRect = placed;
        // Copied after the crop and the saved rectangle are set, so a refused window gets its old
        // rectangles back but carries these new attributes.
        WindowRecord previousPlace = record;
        previousPlace.canvasRect = window.GetRect();
        previousPlace.wallRect = window.GetWallRect();
        // With an origin of 50 and the same factor, a wall edge at 1920 lands on 50 + 450 = 500.
        record.canvasRect = {
            Truncated(sx * placed.left + imageLeft), Truncated(sy * placed.top + imageTop),
            Truncated(imageLeft + sx * placed.right), Truncated(imageTop + sy * placed.bottom)};
        record.wallRect = placed;
        record.colour = wall.m_gridPenColour;

        // The old window is still in the list while the rules compare it with the candidate; it is
        // replaced only afterwards.
        auto candidate = std::make_unique<CRectangle>(std::move(record));
        const QString refusal =
            context.admission ? context.admission(&window, *candidate) : QString();
        if (!refusal.isEmpty()) {
            refusals << refusal;
            previousPlace.colour = wall.m_gridPenColour;
            candidate = std::make_unique<CRectangle>(std::move(previousPlace));
        }
        wall.ReplaceWindow(i, std::move(candidate));
        ++i;
    }
    // Cleared only after the loop, since the flag has to hold for every window in it.
    wall.m_forceRebuild = false;
    return refusals;
}
