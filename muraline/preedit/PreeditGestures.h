#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <optional>

class PreeditPane;
struct ScreenLayout;

// What the pane's widget does after a pointer event.
struct PreeditFeedback
{
    bool repaint = false;
    std::optional<Qt::CursorShape> cursor;
};

// The left-button gestures of the pre-edit pane as plain calls on pane points (client points plus
// the pane's scroll). A press on the canvas (widened by 5 pixels) starts one of: a picture drag
// (pictures take a press first), a resize at a handle of the selected window (handles are tried
// before the body), a move of the topmost window under the point, or a rubber band (empty canvas,
// a locked window, or a handle of the locked selected window). Each pointer step changes the
// pane's figures live; the release runs a caption button hit on the moved window, or checks the
// moved or resized window with the model, or makes a window of the band. Nothing is sent. UI
// thread only.
class PreeditGestures
{
public:
    // The pane must outlive the gestures.
    explicit PreeditGestures(PreeditPane& pane);

    PreeditFeedback Press(QPoint point);
    PreeditFeedback Move(QPoint point);
    PreeditFeedback Release(QPoint point);

    // Whether a gesture started on the canvas is in progress.
    bool ButtonDown() const { return m_buttonDown; }
    // The rubber band to draw over the wall (end exclusive), while one is large enough to become
    // a window of a usable source.
    std::optional<QRect> Band() const { return m_band; }

private:
    bool OnWidenedCanvas(QPoint point) const;
    void StepWindow(QPoint point, PreeditFeedback& feedback);
    void ReleaseWindow(QPoint point);

    PreeditPane& m_pane;
    bool m_buttonDown = false;
    bool m_moving = false;
    bool m_resizing = false;
    bool m_rubberBand = false;
    bool m_windowGesture = false;
    QPoint m_endPoint;
    std::optional<QRect> m_band;
};

// The zoom of the pane's miniature, in tenths, kept in the pane's layout (zoomX, zoomY) with the
// sizes of the zoomed drawing (scrollWidth, scrollHeight) that the scroll bars cover.
namespace PreeditZoom {

// What a wheel notch did: the miniature is to be drawn again; the zoom beyond the whole wall
// changed, so the scroll ranges change and the positions go to the middle.
struct WheelResult
{
    bool repaint = false;
    bool zoomChanged = false;
};

// One wheel notch in a client area of the size: towards the user (delta below 0) a zoom above 10
// falls by 1, and one at most 10 (the other axis at most 10 too) by 2 down to no less than 2, in
// that order, so 11 falls to 8 in one notch; away from the user a zoom below 10 grows by 2, one
// at 10 or more by 1 while the zoomed client is below half the wall's width (height).
WheelResult Wheel(ScreenLayout& layout, int delta, QSize client);

// The sizes of the zoomed drawing for a new client size.
void Resize(ScreenLayout& layout, QSize client);

} // namespace PreeditZoom

// A source item dropped at the pane point: the topmost window of the current panel there becomes
// selected and takes the input the model resolves for the item (one item per input card), with
// the crop and part flag the window keeps for the input's port, when it shows another input and
// the model lets it change; the windows of its combination and those showing the card's other
// input follow. A drop never makes a window. True when a window changed.
bool DropSourceOnPane(PreeditPane& pane, QPoint point, int itemKey);
