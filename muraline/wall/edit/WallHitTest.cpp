/*
 * Finds which window, resize grip or picture of the current wall lies under a canvas point, by
 * walking the wall's window and picture lists. SelectWindowAt looks through the layers and stores
 * the layer it hits; FindWindowAt and FindWindowByGrip then look in that stored layer, so their
 * answers depend on the selection made before. Windows answer hit tests themselves, whereas
 * pictures are measured here with the frame's scale. The direction of each walk decides which of
 * several overlapping figures wins.
 */
#include "wall/edit/WallHitTest.h"

#include "wall/edit/CanvasFrame.h"
#include "wall/model/WallState.h"

#include <array>
#include <cmath>

namespace {

using GripTest = bool (CFigure::*)(QPoint) const;

// The position in this table is the grip number, so its order must stay in step with kGripCursors
// and with the grip numbers that resizing uses.
constexpr std::array<GripTest, kGripCount> kGripTests = {
    &CFigure::HitInside,    &CFigure::HitBottomRight, &CFigure::HitTopRight,
    &CFigure::HitTopLeft,   &CFigure::HitBottomLeft,  &CFigure::HitLeftEdge,
    &CFigure::HitRightEdge, &CFigure::HitBottomEdge,  &CFigure::HitTopEdge};

constexpr std::array<Qt::CursorShape, kGripCount> kGripCursors = {
    Qt::ArrowCursor,     Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
    Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
    Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeVerCursor};

bool OnCurrentWall(const WallState& wall, const CRectangle& window)
{
    return window.GetWallNumber() == wall.m_screenLayout.currentWall && !window.IsHidden();
}

bool InSelectedLayer(const WallState& wall, const CRectangle& window)
{
    return OnCurrentWall(wall, window) && window.GetLayerIndex() == wall.m_selectedLayer;
}

// The near corner is the stored position itself; the far corner adds the picture's size, scaled
// from wall pixels to canvas pixels.
bool PictureContains(const CBMPPicture& picture, const CanvasFrame& frame, QPoint point)
{
    const auto scaled = [](const CanvasAxis& axis, int size, int position) {
        const double wall = double(axis.count) * axis.cell;
        // With scale 101, 2 columns and cell 1920, k is 100 / 3840, so a picture 960 wide at
        // position 10 ends at origin + 35. A wall without size gives k = 0 and shrinks the picture
        // to one pixel.
        const double k = wall > 0 ? (axis.scale - 1) / wall : 0.0;
        return axis.origin + int(std::trunc(k * size + position));
    };
    const QPoint position = picture.GetCanvasPos();
    const QSize size = picture.GetSize();
    const int left = frame.x.origin + position.x();
    const int top = frame.y.origin + position.y();
    const int right = scaled(frame.x, size.width(), position.x());
    const int bottom = scaled(frame.y, size.height(), position.y());
    return left <= point.x() && point.x() <= right && top <= point.y() && point.y() <= bottom;
}

} // namespace

CRectangle* SelectWindowAt(WallState& wall, QPoint point)
{
    const WindowList& windows = *wall.m_pWindowList;
    // Walking from the end makes the window latest in the list win where several overlap.
    for (int i = windows.Count() - 1; i >= 0; --i) {
        CRectangle* window = windows.At(i);
        if (OnCurrentWall(wall, *window) && window->HitTest(point)) {
            wall.m_selectedLayer = window->GetLayerIndex();
            wall.m_selectedWindowNumber = window->GetWindowNumber();
            return window;
        }
    }
    return nullptr;
}

CRectangle* FindWindowAt(WallState& wall, QPoint point, bool mark)
{
    const WindowList& windows = *wall.m_pWindowList;
    for (int i = 0; i < windows.Count(); ++i) {
        CRectangle* window = windows.At(i);
        if (!InSelectedLayer(wall, *window) || !window->HitTest(point)) {
            continue;
        }
        const int number = window->GetWindowNumber();
        // The window number indexes the mark array, so a number outside it sets no mark, yet the
        // window is still returned.
        if (mark && number >= 0 && number < WallState::kSelectionMarkCount) {
            wall.m_selectionMarks[std::size_t(number)] = 1;
        }
        return window;
    }
    return nullptr;
}

CRectangle* SelectedWindowForCommands(const WallState& wall, QPoint imageOrigin, bool ctrlDown)
{
    const ScreenLayout& layout = wall.m_screenLayout;
    const ScreenGroupInfo group = wall.GetScreenGroup(layout.currentWall);
    const IntRect remembered{group.rect[0], group.rect[1], group.rect[2], group.rect[3]};
    // The remembered rectangle counts only between a switch of walls and the next operation that
    // sets previousWall to currentWall.
    const bool switched = layout.previousWall != layout.currentWall;
    const WindowList& windows = *wall.m_pWindowList;
    for (int i = 0; i < windows.Count(); ++i) {
        CRectangle* window = windows.At(i);
        if (!OnCurrentWall(wall, *window)) {
            continue;
        }
        const IntRect r = window->GetRect();
        // The screen group's rectangle is compared relative to the image origin, so the window's
        // canvas rectangle is shifted the same way first.
        const IntRect relative{r.left - imageOrigin.x(), r.top - imageOrigin.y(),
                               r.right - imageOrigin.x(), r.bottom - imageOrigin.y()};
        // The conditions are tested together for each window, so an earlier window of the selected
        // layer is returned before a later one that matches the remembered rectangle.
        if ((switched && relative == remembered) ||
            window->GetLayerIndex() == wall.m_selectedLayer || ctrlDown) {
            return window;
        }
    }
    return nullptr;
}

CRectangle* FindWindowByGrip(const WallState& wall, int grip, QPoint point)
{
    if (grip < 0 || grip >= kGripCount) {
        return nullptr;
    }
    const GripTest test = kGripTests[std::size_t(grip)];
    const WindowList& windows = *wall.m_pWindowList;
    for (int i = 0; i < windows.Count(); ++i) {
        CRectangle* window = windows.At(i);
        if (InSelectedLayer(wall, *window) && (window->*test)(point)) {
            return window;
        }
    }
    return nullptr;
}

int ResizeGripAt(const WallState& wall, QPoint point)
{
    // The grip loop is the outer one: a corner of a window late in the list wins over an edge of a
    // window early in it. Grip 0 is left out because 0 already stands for no resize.
    for (int grip = 1; grip < kGripCount; ++grip) {
        if (FindWindowByGrip(wall, grip, point) != nullptr) {
            return grip;
        }
    }
    return 0;
}

Qt::CursorShape GripCursor(int grip)
{
    return grip > 0 && grip < kGripCount ? kGripCursors[std::size_t(grip)] : Qt::ArrowCursor;
}

bool HitsPicture(const WallState& wall, const CanvasFrame& frame, QPoint point)
{
    const PictureList& pictures = *wall.m_pPictureList;
    for (int i = 0; i < pictures.Count(); ++i) {
        const CBMPPicture& picture = *pictures.At(i);
        if (picture.GetPanel() == wall.m_screenLayout.currentWall &&
            PictureContains(picture, frame, point)) {
            return true;
        }
    }
    return false;
}

int PickPictureAt(const WallState& wall, const CanvasFrame& frame, QPoint point, int current)
{
    const PictureList& pictures = *wall.m_pPictureList;
    for (int i = 0; i < pictures.Count(); ++i) {
        const CBMPPicture& picture = *pictures.At(i);
        if (picture.GetPanel() == wall.m_screenLayout.currentWall &&
            PictureContains(picture, frame, point)) {
            // The loop runs on after a match, so a later picture under the point overwrites an
            // earlier one's index.
            current = picture.GetFlag();
        }
    }
    return current;
}

CBMPPicture* PictureOfIndexAt(const WallState& wall, const CanvasFrame& frame, int osdIndex,
                              QPoint point)
{
    const PictureList& pictures = *wall.m_pPictureList;
    // Several pictures may carry the same index; the walk from the end settles on the last one
    // that also contains the point.
    for (int i = pictures.Count() - 1; i >= 0; --i) {
        CBMPPicture* picture = pictures.At(i);
        if (picture->GetFlag() == osdIndex &&
            picture->GetPanel() == wall.m_screenLayout.currentWall &&
            PictureContains(*picture, frame, point)) {
            return picture;
        }
    }
    return nullptr;
}

// Without a point to test, this finds the picture wherever the pointer is, which MovePicture
// relies on during a drag.
CBMPPicture* PictureOfIndex(const WallState& wall, int osdIndex)
{
    const PictureList& pictures = *wall.m_pPictureList;
    for (int i = pictures.Count() - 1; i >= 0; --i) {
        CBMPPicture* picture = pictures.At(i);
        if (picture->GetFlag() == osdIndex &&
            picture->GetPanel() == wall.m_screenLayout.currentWall) {
            return picture;
        }
    }
    return nullptr;
}
