/*
 * Drags a picture by putting a copy with a new position in its place in the picture list. Each
 * step measures from the anchor the step before left, so the caller passes one anchor variable
 * through the whole drag.
 */
#include "wall/edit/PictureEdit.h"

#include "wall/edit/WallHitTest.h"
#include "wall/model/WallState.h"

#include <algorithm>
#include <memory>

bool MovePicture(WallState& wall, const EditContext& context, int osdIndex, QPoint& anchor,
                 QPoint pointer)
{
    bool changed = false;
    // The lookup goes by index alone, so the drag continues when the pointer is no longer over the
    // picture.
    const CBMPPicture* picture = PictureOfIndex(wall, osdIndex);
    if (picture != nullptr && pointer != anchor) {
        const CanvasFrame& frame = context.frame;
        const QPoint moved = picture->GetCanvasPos() + pointer - anchor;
        const QPoint position(std::clamp(moved.x(), 0, std::max(frame.x.draw - 1, 0)),
                              std::clamp(moved.y(), 0, std::max(frame.y.draw - 1, 0)));
        // Picture positions count from the image's corner while WallOf expects canvas coordinates,
        // so the origin is added back.
        const QPoint start(WallOf(frame.x, frame.x.origin + position.x()),
                           WallOf(frame.y, frame.y.origin + position.y()));
        const CanvasArea area = picture->GetCanvasRect();
        const QSize size = picture->GetSize();
        PictureList& pictures = *wall.m_pPictureList;
        pictures.Replace(pictures.IndexOf(picture),
                         std::make_unique<CBMPPicture>(
                             position.x(), position.y(), size.width(), size.height(),
                             picture->GetFlag(), picture->GetSourceId(), picture->GetPanel(),
                             picture->GetScrollMode(), picture->GetScrollSpeed(), start.x(),
                             start.y(), picture->IsTransparent(), area.x, area.y, area.width,
                             area.height, picture->GetFileName()));
        changed = true;
    }
    wall.m_lastMousePoint = pointer;
    // The anchor follows the pointer even when the position was held at a limit: with draw 100, a
    // step of +10 from 95 stops at 99, and a step of -10 then gives 89.
    anchor = pointer;
    wall.m_screenLayout.previousWall = wall.m_screenLayout.currentWall;
    return changed;
}
