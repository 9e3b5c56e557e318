/*
 * Recomputes positions in the drawing after zoom, view size or wall has changed. Wall coordinates
 * are the lasting values and canvas coordinates are derived from them, so repeated zooming adds up
 * no rounding errors. Stored windows and pictures are replaced, not edited, and each new one
 * carries the canvas area it was computed for, which lets the next pass skip it.
 */
#include "wall/paint/CanvasGeometry.h"

#include "wall/model/WallState.h"
#include "wall/paint/WallScale.h"

#include <cmath>
#include <memory>

namespace {

std::int32_t Scaled(std::int32_t value, double factor)
{
    // Rounds towards zero, also for negative positions: -7 at factor 0.5 gives -3, not -4.
    return std::int32_t(std::trunc(value * factor));
}

void RefreshPictures(PictureList& pictures, const WallScale& scale)
{
    const CanvasArea area = scale.Area();
    for (int i = 0; i < pictures.Count(); ++i) {
        const CBMPPicture& picture = *pictures.At(i);
        if (picture.GetCanvasRect() == area) {
            continue;
        }
        const QPoint start = picture.GetStart();
        const QSize size = picture.GetSize();
        // The start point goes in twice: scaled as the canvas position and unscaled as the start
        // kept for the next refresh. Unlike window rectangles, the position has no origin added.
        pictures.Replace(i,
                         std::make_unique<CBMPPicture>(
                             Scaled(start.x(), scale.FactorX()), Scaled(start.y(), scale.FactorY()),
                             size.width(), size.height(), picture.GetFlag(), picture.GetSourceId(),
                             picture.GetPanel(), picture.GetScrollMode(), picture.GetScrollSpeed(),
                             start.x(), start.y(), picture.IsTransparent(), area.x, area.y,
                             area.width, area.height, picture.GetFileName()));
    }
}

} // namespace

IntRect CanvasRectOf(const IntRect& wallRect, const WallScale& scale)
{
    const double fx = scale.FactorX();
    const double fy = scale.FactorY();
    // Edges are scaled, not widths, so two windows that share a wall edge also share the canvas
    // edge.
    return {scale.originX + Scaled(wallRect.left, fx), scale.originY + Scaled(wallRect.top, fy),
            scale.originX + Scaled(wallRect.right, fx),
            scale.originY + Scaled(wallRect.bottom, fy)};
}

int RefreshCanvasGeometry(WallState& wall, const WallScale& scale)
{
    const ScreenLayout& layout = wall.m_screenLayout;
    const bool wallSwitched = layout.currentWall != layout.previousWall;
    const CanvasArea area = scale.Area();
    WindowList& windows = *wall.m_pWindowList;
    int rebuilt = 0;
    for (int i = 0; i < windows.Count(); ++i) {
        const CRectangle& window = *windows.At(i);
        if (window.GetWallNumber() != layout.currentWall || window.IsHidden() ||
            (window.GetCanvasArea() == area && !wallSwitched)) {
            continue;
        }
        // Works on a copy of the record, so fields not set below carry over to the new window.
        WindowRecord record = window.GetRecord();
        record.canvasRect = CanvasRectOf(record.wallRect, scale);
        record.colour = wall.m_gridPenColour;
        record.wallNumber = layout.currentWall;
        record.canvasArea = area;
        wall.ReplaceWindow(i, std::make_unique<CRectangle>(std::move(record)));
        ++rebuilt;
    }
    RefreshPictures(*wall.m_pPictureList, scale);
    return rebuilt;
}
