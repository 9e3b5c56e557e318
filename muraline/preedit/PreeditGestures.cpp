/*
 * Turns presses, moves and releases on the pane into edits of its wall copy, and also handles
 * wheel zoom and dropped sources. Press stores the point and picks the kind of gesture in
 * m_moving, m_resizing, m_rubberBand and m_windowGesture; Move applies live steps by that choice,
 * and Release makes the last step and clears it. The wall's m_lastMousePoint stays at the press
 * point for the whole gesture, because later steps look up grips and the caption strip there. The
 * edits themselves are left to PreeditEdit and PreeditSizing, while the widget learns from the
 * returned feedback what to redraw.
 */
#include "preedit/PreeditGestures.h"

#include "models/DeviceConfigInfo.h"
#include "preedit/PreeditEdit.h"
#include "preedit/PreeditPane.h"
#include "preedit/PreeditSizing.h"
#include "wall/edit/WallHitTest.h"
#include "wall/edit/WindowCaption.h"
#include "wall/model/WallStateWindows.h"

#include <memory>
#include <utility>

namespace {

constexpr int kCanvasMargin = 5;
constexpr int kFitZoom = 10;
constexpr int kSmallestZoom = 2;
constexpr int kZoomOutStep = 2;

// A null window counts as not locked, so a caller that needs a window has to test for null as
// well, as Press does for m_moving.
bool IsLocked(const CRectangle* window)
{
    return window != nullptr && window->GetAttributes().positionLock != 0;
}

bool RunCaption(PreeditPane& pane, CaptionButton button)
{
    switch (button) {
    case CaptionButton::Close:
        return PreeditSizing::CloseWindow(pane);
    case CaptionButton::FullScreen:
        return PreeditSizing::FullScreenWindow(pane);
    case CaptionButton::MaximumInUnit:
        return PreeditSizing::MaximizeWindowInUnit(pane);
    case CaptionButton::Restore:
        return PreeditSizing::RestoreWindow(pane);
    case CaptionButton::None:
        break;
    }
    return false;
}

// One axis of a notch away from the user.
bool ZoomIn(int& zoom, int& extent, int client, int wallPixels, bool& changed)
{
    // Below 10 the zoom grows by 2 and extent is left alone. The return value asks for the repaint
    // here, while a step from 10 upwards is reported through changed.
    if (zoom < kFitZoom) {
        zoom += kZoomOutStep;
        return true;
    }
    // The limit is tested before the step, so the step may pass it: with a client of 1000 and a
    // wall of 3840 pixels, zoom 19 gives 1900, below 1920, and goes to 20 with an extent of 2000,
    // where it stops.
    if (zoom * client / kFitZoom < wallPixels / 2) {
        ++zoom;
        extent = zoom * client / kFitZoom;
        changed = true;
    }
    return false;
}

} // namespace

PreeditGestures::PreeditGestures(PreeditPane& pane) : m_pane(pane)
{}

// False until a layout has succeeded, since there is no canvas without a scale. The edges are
// included: with originX 20 and drawWidth 400, x from 15 to 425 counts.
bool PreeditGestures::OnWidenedCanvas(QPoint point) const
{
    const std::optional<WallScale>& scale = m_pane.Scale();
    return scale && scale->originX - kCanvasMargin <= point.x() &&
           point.x() <= scale->originX + scale->drawWidth + kCanvasMargin &&
           scale->originY - kCanvasMargin <= point.y() &&
           point.y() <= scale->originY + scale->drawHeight + kCanvasMargin;
}

PreeditFeedback PreeditGestures::Press(QPoint point)
{
    PreeditFeedback feedback;
    // A press off the canvas returns before the press point or the selection is touched.
    if (!OnWidenedCanvas(point)) {
        return feedback;
    }
    WallState& wall = m_pane.Wall();
    // Stored before the picking calls below, which are given only the pane and no point.
    wall.m_lastMousePoint = point;
    PreeditEdit::PickPictureAtPress(m_pane);
    wall.m_pSelectedWindow = PreeditEdit::SelectedWindowAtPress(m_pane);
    m_moving = m_resizing = m_rubberBand = false;
    m_pane.m_lastPoint = point;
    m_endPoint = point;
    m_buttonDown = true;
    feedback.repaint = true;
    // Returning before m_windowGesture is set is what sends the following Move and Release calls
    // to MovePictureStep.
    if (m_pane.m_pointOnPicture) {
        return feedback;
    }
    feedback.cursor = GripCursor(PreeditEdit::HandleAtPoint(m_pane, point));
    CRectangle* owner = nullptr;
    // The search starts at 1 because grip 0 is the one StepWindow uses for moves; it ends at the
    // first grip that yields a window.
    for (int handle = 1; handle < kGripCount && owner == nullptr; ++handle) {
        owner = FindWindowByGrip(wall, handle, point);
    }
    if (owner != nullptr) {
        wall.m_pSelectedWindow = owner;
        // All three flags were cleared above, and this branch and the next each set exactly one of
        // them.
        m_resizing = !IsLocked(owner);
        m_rubberBand = !m_resizing;
    } else {
        CRectangle* window = PreeditEdit::HitTopWindow(m_pane);
        if (window != nullptr) {
            wall.m_pSelectedWindow = window;
        }
        m_moving = window != nullptr && !IsLocked(window);
        m_rubberBand = !m_moving;
    }
    m_windowGesture = true;
    return feedback;
}

PreeditFeedback PreeditGestures::Move(QPoint point)
{
    PreeditFeedback feedback;
    PreeditEdit::SelectedWindowAtPress(m_pane, point);
    if (!m_buttonDown) {
        if (!m_pane.m_pointOnPicture) {
            feedback.cursor = GripCursor(PreeditEdit::HandleAtPoint(m_pane, point));
        }
        return feedback;
    }
    feedback.repaint = true;
    // The band is worked out afresh at each step, so it disappears as soon as the drag shrinks
    // below the minimum size.
    m_band.reset();
    WallState& wall = m_pane.Wall();
    // Looked up again at each step, so that the step does not lean on a window pointer from before
    // the previous one.
    wall.m_pSelectedWindow = PreeditEdit::SelectedWindowAtPress(m_pane);
    if (m_pane.m_pointOnPicture && !m_windowGesture) {
        PreeditEdit::MovePictureStep(m_pane, point);
        return feedback;
    }
    StepWindow(point, feedback);
    return feedback;
}

// Takes one drag step of a window gesture, trying a move first, then a resize, then the rubber
// band. Grips are looked up at the press point and not at the pointer, which may have left the
// window.
void PreeditGestures::StepWindow(QPoint point, PreeditFeedback& feedback)
{
    WallState& wall = m_pane.Wall();
    const QPoint action = wall.m_lastMousePoint;
    if (const CRectangle* window = FindWindowByGrip(wall, 0, action); window && m_moving) {
        // A press in the caption strip is a button click: the window stays where it is.
        if (!InCaptionStrip(window->GetRect(), action)) {
            PreeditEdit::MoveWindowStep(m_pane, point);
        }
        return;
    }
    int handle = PreeditEdit::HandleAtPoint(m_pane, action);
    feedback.cursor = GripCursor(handle);
    // A lock clears the handle, which turns the step from a resize into a band, in line with the
    // m_rubberBand flag Press sets for a locked owner.
    if (CRectangle* owner = FindWindowByGrip(wall, handle, action)) {
        wall.m_pSelectedWindow = owner;
        if (IsLocked(owner)) {
            handle = 0;
        }
    }
    if (handle != 0) {
        PreeditEdit::ResizeStep(m_pane, handle, point);
        return;
    }
    // The end lies one past the pointer. With start x 100 and a minimum width of 50, a pointer at
    // 149 gives end 150 and no band, and one at 150 gives end 151 and a band. A drag up or to the
    // left gives none, as start must be the smaller on both axes.
    const QPoint end = point + QPoint(1, 1);
    const QPoint start = m_pane.m_lastPoint;
    DeviceConfigInfo& config = m_pane.Config();
    if (m_rubberBand && start.x() < end.x() - PreeditEdit::MinWindowWidth(m_pane) &&
        start.y() < end.y() - PreeditEdit::MinWindowHeight(m_pane) &&
        config.IsInputItemEnabled(config.GetSelectedSource(0))) {
        // QRect includes its bottom-right corner, so the 1 is taken off again: from 100 to 150 the
        // band is 51 wide.
        m_band = QRect(start, end - QPoint(1, 1));
    }
}

PreeditFeedback PreeditGestures::Release(QPoint point)
{
    PreeditFeedback feedback;
    m_band.reset();
    if (!m_buttonDown) {
        return feedback;
    }
    m_buttonDown = false;
    feedback.repaint = true;
    WallState& wall = m_pane.Wall();
    // Kept before the lookup at the press point. When that finds nothing, the window is sought by
    // its wall, layer and window numbers instead, passing over hidden ones.
    const CRectangle* previous = wall.m_pSelectedWindow;
    CRectangle* found = PreeditEdit::SelectedWindowAtPress(m_pane);
    if (found == nullptr && previous != nullptr) {
        for (const auto& window : *wall.m_pWindowList) {
            if (!window->IsHidden() && window->GetWallNumber() == previous->GetWallNumber() &&
                window->GetLayerIndex() == previous->GetLayerIndex() &&
                window->GetWindowNumber() == previous->GetWindowNumber()) {
                found = window.get();
                break;
            }
        }
    }
    wall.m_pSelectedWindow = found;
    if (!m_windowGesture) {
        PreeditEdit::MovePictureStep(m_pane, point);
    } else {
        m_windowGesture = false;
        ReleaseWindow(point);
    }
    // Cleared only after ReleaseWindow, which reads it to decide whether a resize has to be
    // checked with the model.
    m_pane.m_changed = false;
    return feedback;
}

void PreeditGestures::ReleaseWindow(QPoint point)
{
    WallState& wall = m_pane.Wall();
    if (m_moving) {
        m_moving = false;
        const CRectangle* window = wall.m_pSelectedWindow;
        // The button is read at the release point, while the strip test below uses the press
        // point. Letting go beside the buttons gives None and ends the gesture as a move.
        const CaptionButton button =
            window != nullptr ? CaptionButtonAt(window->GetRect(), point) : CaptionButton::None;
        if (button != CaptionButton::None) {
            RunCaption(m_pane, button);
            return;
        }
        // A drag that started in the caption strip leaves the window where it was, to the end.
        if (window == nullptr || !InCaptionStrip(window->GetRect(), wall.m_lastMousePoint)) {
            PreeditEdit::MoveWindowStep(m_pane, point);
        }
        // Comes after the final step, so that the model judges the place where the window was let
        // go.
        PreeditEdit::AcceptAtRelease(m_pane);
        return;
    }
    m_endPoint = point + QPoint(1, 1);
    m_rubberBand = false;
    // The flag is cleared while its old value is kept for the call, so each return below leaves
    // the state ready for the next press.
    const bool resizing = std::exchange(m_resizing, false);
    // Any result but TooSmall ends the gesture here. After TooSmall the model is asked only if a
    // step changed a figure, so a plain click that changed nothing costs no check.
    if (PreeditEdit::CreateWindowFromBand(m_pane, point, resizing) !=
        PreeditEdit::BandResult::TooSmall) {
        return;
    }
    if (m_pane.m_changed && wall.m_pSelectedWindow != nullptr) {
        PreeditEdit::AcceptAtRelease(m_pane);
    }
}

namespace PreeditZoom {

// Writes straight into the layout through the two references. A delta of 0 counts as a notch away
// from the user.
WheelResult Wheel(ScreenLayout& layout, int delta, QSize client)
{
    WheelResult result;
    int& zoomX = layout.zoomX;
    int& zoomY = layout.zoomY;
    if (delta < 0) {
        if (zoomX > kFitZoom) {
            --zoomX;
            layout.scrollWidth = zoomX * client.width() / kFitZoom;
            result.zoomChanged = true;
        }
        if (zoomY > kFitZoom) {
            --zoomY;
            layout.scrollHeight = zoomY * client.height() / kFitZoom;
            result.zoomChanged = true;
        }
        // The checks follow one another, so a zoom that just fell to 10 falls on to 8.
        if (zoomX > kSmallestZoom && zoomX <= kFitZoom && zoomY <= kFitZoom) {
            zoomX -= kZoomOutStep;
            result.repaint = true;
        }
        // With zooms 12 and 10, one notch gives 11 and 10, since X above 10 holds Y back; the next
        // takes X through 10 to 8 and Y to 8.
        if (zoomY > kSmallestZoom && zoomY <= kFitZoom && zoomX <= kFitZoom) {
            zoomY -= kZoomOutStep;
            result.repaint = true;
        }
    } else {
        // Joined with |=, which runs the call whatever repaint already holds; a short-circuiting
        // || could leave the second axis unstepped.
        result.repaint |= ZoomIn(zoomX, layout.scrollWidth, client.width(),
                                 layout.cellWidth * layout.columns, result.zoomChanged);
        result.repaint |= ZoomIn(zoomY, layout.scrollHeight, client.height(),
                                 layout.cellHeight * layout.rows, result.zoomChanged);
    }
    result.repaint |= result.zoomChanged;
    return result;
}

// Multiplying before dividing keeps the tenths: zoom 12 and a width of 805 give 9660 / 10 - 1 =
// 965.
void Resize(ScreenLayout& layout, QSize client)
{
    layout.scrollWidth = layout.zoomX * client.width() / kFitZoom - 1;
    layout.scrollHeight = layout.zoomY * client.height() / kFitZoom - 1;
}

} // namespace PreeditZoom

// Each refusal comes before a window is altered, but the action point and the selection have
// changed by then; a drop beside the windows leaves nothing selected.
bool DropSourceOnPane(PreeditPane& pane, QPoint point, int itemKey)
{
    WallState& wall = pane.Wall();
    wall.m_lastMousePoint = point;
    DeviceConfigInfo& config = pane.Config();
    WallStateWindows list(wall);
    const int input = config.ResolveDroppedInput(list, pane.m_inputTypeNames, itemKey);
    CRectangle* window = PreeditEdit::HitTopWindow(pane);
    wall.m_pSelectedWindow = window;
    if (window == nullptr || window->GetSource().sourceNumber == input ||
        !config.CanChangeWindowSource(input, list, wall.m_pWindowList->IndexOf(window))) {
        return false;
    }
    pane.m_currentSource = input;
    WindowRecord record = window->GetRecord();
    const int port = config.InputToPort(input);
    // Ports count from 1 and the slots from 0, so port 3 reads index 2. A port outside the slots
    // leaves crop and part as they were.
    if (port >= 1 && port <= kWindowInputSlots) {
        record.attributes.crop = record.attributes.inputCrops[std::size_t(port - 1)];
        record.attributes.part = record.attributes.inputPart[std::size_t(port - 1)];
    }
    record.source.sourceNumber = input;
    // Read now because the record is moved from on the next line.
    const int combination = record.attributes.combination;
    auto rebuilt = std::make_unique<CRectangle>(std::move(record));
    // The raw pointer is taken while rebuilt still owns the object. The old window pointer is used
    // for the last time below, to find its slot.
    wall.m_pSelectedWindow = rebuilt.get();
    wall.m_pWindowList->Replace(wall.m_pWindowList->IndexOf(window), std::move(rebuilt));
    // Both calls work on the list after the replacement, in which the dropped-on window already
    // shows the new input.
    config.ApplySourceToCombination(list, combination, input);
    config.RebuildSourceWindows(list, input);
    return true;
}
