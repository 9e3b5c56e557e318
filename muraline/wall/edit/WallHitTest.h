#pragma once

#include <QPoint>
#include <Qt>

class CBMPPicture;
class CRectangle;
class WallState;
struct CanvasFrame;

// The zones of a window under the pointer: 0 inside, 1 to 4 the corners bottom-right, top-right,
// top-left, bottom-left, 5 to 8 the edges left, right, bottom, top.
inline constexpr int kGripCount = 9;

// The topmost visible window of the current wall under the point, of any layer; its layer and
// window number become the selection's (the caller takes its source as the current one). None
// leaves the selection as it was.
CRectangle* SelectWindowAt(WallState& wall, QPoint point);

// The first visible window in list order of the current wall and the selected layer under the
// point. With mark set, its window number gets its multi-selection mark.
CRectangle* FindWindowAt(WallState& wall, QPoint point, bool mark);

// The window that commands from the source trees act on: the first visible window in list order
// of the current wall that is the one remembered for the wall just switched to (its canvas
// rectangle, relative to the image origin, is the wall's screen-group rectangle while the previous
// wall differs), or of the selected layer; with ctrlDown the first visible one of any layer.
CRectangle* SelectedWindowForCommands(const WallState& wall, QPoint imageOrigin, bool ctrlDown);

// The first visible window in list order of the current wall and the selected layer whose grip
// (0 to 8) holds at the point; none for any other grip.
CRectangle* FindWindowByGrip(const WallState& wall, int grip, QPoint point);

// The resize grip under the point: grips 1 to 8 in that order, each a pass over the windows of
// FindWindowByGrip; 0 when none holds. Corners therefore win over edges.
int ResizeGripAt(const WallState& wall, QPoint point);

// The cursor a grip shows; grip 0 and unknown grips show the arrow.
Qt::CursorShape GripCursor(int grip);

// Whether the point lies on a picture of the current wall (its canvas position and its size at
// the drawing's scale, both corners inclusive).
bool HitsPicture(const WallState& wall, const CanvasFrame& frame, QPoint point);

// The OSD index of the last picture in list order of the current wall under the point, or
// current when none is.
int PickPictureAt(const WallState& wall, const CanvasFrame& frame, QPoint point, int current);

// The last picture in list order of the current wall with the OSD index under the point, or none.
CBMPPicture* PictureOfIndexAt(const WallState& wall, const CanvasFrame& frame, int osdIndex,
                              QPoint point);

// The last picture in list order of the current wall with the OSD index, or none.
CBMPPicture* PictureOfIndex(const WallState& wall, int osdIndex);
