#pragma once

#include "wall/edit/WindowEdit.h"

#include <QPoint>

#include <optional>

class CBMPPicture;
class CRectangle;
class PreeditPane;

// The geometry beneath the pre-edit pane's mouse editing and sizing commands, on the pane's own
// wall state with the wall's editing code: the lookups, the steps of a move, a resize and a
// picture drag, the window drawn with a rubber band and the check at the release. Points are pane
// points; the action point is the wall state's last mouse point. Every step that finds nothing
// only moves the action point and the previous step's point. Nothing converts before the pane
// has been laid out. UI thread only.
namespace PreeditEdit {

// The conversions and limits of the pane's last placement, with the pane's crop rule (the model's
// resize handles make the crop follow the size) and the model's port map.
std::optional<EditContext> Context(const PreeditPane& pane);
// The model's acceptance of a changed window: its move and resize checks, or only the resize
// check.
EditAdmission MoveAndResizeAdmission(PreeditPane& pane, bool checkMove = true);

// The topmost visible window of the current panel under the action point; it becomes selected
// and its source the current source. None leaves the selection.
CRectangle* HitTopWindow(PreeditPane& pane);
// The first visible window of the selected layer under the point (the action point without
// one); whether the point lies on a picture of the current panel is noted on the way.
CRectangle* SelectedWindowAtPress(PreeditPane& pane, std::optional<QPoint> point = std::nullopt);
// The window the source commands act on: the first visible one of the selected layer, or the
// one drawn selected last while the panel was just switched, or with Ctrl held the first
// visible one.
CRectangle* SourceTargetWindow(PreeditPane& pane);
// The resize handle (1 to 8) of the selected layer under the point, 0 for none.
int HandleAtPoint(const PreeditPane& pane, QPoint point);

// The OSD index of the last picture of the current panel under the action point becomes the
// current one; none keeps it.
void PickPictureAtPress(PreeditPane& pane);
// The last picture of the current panel with the current OSD index; with underPoint, it must also
// lie under the action point.
CBMPPicture* CurrentPicture(PreeditPane& pane, bool underPoint = false);

// The visible windows of the current panel.
int CountPanelWindows(const PreeditPane& pane);
// The lowest window number no window of the current panel carries, hidden ones included; 1
// while the layer counter is at most 1, the layer counter when every lower number is taken.
int FreeWindowNumber(const PreeditPane& pane);
// The smallest window size in pane pixels: the fewest pixels that cover 50 wall pixels, and at
// least 5. 5 before the pane has been laid out.
int MinWindowWidth(const PreeditPane& pane);
int MinWindowHeight(const PreeditPane& pane);

// One step of a window move to point: the window keeps its wall size, its leading edges snap, a
// hidden copy of it goes. True when it changed.
bool MoveWindowStep(PreeditPane& pane, QPoint point);
// One step of the resize at handle 1 to 8 to point. True when the window changed.
bool ResizeStep(PreeditPane& pane, int handle, QPoint point);
// One step of a drag of the current picture to point; pictures do not snap.
bool MovePictureStep(PreeditPane& pane, QPoint point);

// What drawing a window with the rubber band came to.
enum class BandResult
{
    TooSmall,     // no window: the band was a resize or not larger than the minimum size
    LimitReached, // the panel holds its window limit ("WindowTotalText" was shown)
    Refused,      // the source or the source-group prompt refused it
    NotAdmitted,  // the model's window checks refused it
    Created,
};
// The window drawn from the previous step's point to the release point (plus one pixel), both
// kept on the canvas, with the source selected in the pre-edit source tree.
BandResult CreateWindowFromBand(PreeditPane& pane, QPoint release, bool resizeGesture);

// The end of a move or resize gesture: the selected window stays when the model accepts it (its
// accepted rectangle takes its wall rectangle) and goes back to its accepted rectangle otherwise.
void AcceptAtRelease(PreeditPane& pane);

} // namespace PreeditEdit
