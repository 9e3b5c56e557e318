/*
 * Turns mouse, wheel and key input on the wall canvas into edits of the shared WallState and into
 * frames for the device. Press decides what a drag acts on: a picture, a window to move or resize,
 * or a band for a new window. Move applies each step and reports what to repaint; Release makes
 * the last step, checks a window against the opening rules and sends the result. m_layoutChanged
 * gathers over the steps whether there is something to send, and m_before keeps the pressed
 * window's record for a refused frame.
 */
#include "wall/commands/CanvasGestures.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "link/session/SyncProbeAnswer.h"
#include "models/DeviceType_State.h"
#include "osd/api/OsdPictureFlags.h"
#include "scenes/api/UserModeFacts.h"
#include "shell/language/LanguageText.h"
#include "wall/api/DevicePrograms.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/api/WindowMenuFlags.h"
#include "wall/commands/NewWindow.h"
#include "wall/commands/WallCanvas.h"
#include "wall/edit/PictureEdit.h"
#include "wall/edit/WallHitTest.h"
#include "wall/edit/WindowCaption.h"
#include "wall/frames/LayoutFrameContext.h"
#include "wall/frames/OsdWindowFrame.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/model/WallRects.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowChangeCheck.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/sources/SourceTreeQuery.h"

#include <algorithm>
#include <memory>

namespace {

// Pixels around the drawing in which a press still counts as on it.
constexpr int kImageMargin = 5;
// Zoom counts in tenths of the view: 10 fits the wall to the view, 15 gives a drawing one and a
// half times as large.
constexpr int kFitZoom = 10;
// The wheel takes 2 off a zoom only while it is above this, so 10 goes down through 8, 6 and 4 to
// 2 and stays there.
constexpr int kSmallestZoom = 2;

// The drawing of a window reaches a pixel past its corners at most.
constexpr int kDirtyMargin = 2;

// Returns a copy, so the place before a step survives the edit that moves the window.
std::optional<IntRect> RectOf(const CRectangle* window)
{
    return window != nullptr ? std::optional(window->GetRect()) : std::nullopt;
}

// The part of the view a step changed: the window's place before and after it. Without both
// (nothing changed, or a window that could not be followed) the whole view is repainted, except
// when nothing changed at all.
std::optional<QRect> DirtyOf(bool changed, const std::optional<IntRect>& before,
                             const CRectangle* after)
{
    // An empty rectangle means nothing to repaint, while no rectangle at all means the whole view.
    if (!changed) {
        return QRect();
    }
    if (!before || after == nullptr) {
        return std::nullopt;
    }
    const IntRect now = after->GetRect();
    const QRect united =
        QRect(QPoint(before->left, before->top), QPoint(before->right, before->bottom))
            .united(QRect(QPoint(now.left, now.top), QPoint(now.right, now.bottom)));
    // A window going from (10,10)-(50,50) to (20,10)-(60,50) unites to (10,10)-(60,50) and gives
    // (8,8)-(62,52) with the margin.
    return united.adjusted(-kDirtyMargin, -kDirtyMargin, kDirtyMargin, kDirtyMargin);
}

// Clamps before the conversion: a number of 0 sent as number minus 1 becomes 0 instead of
// wrapping, and 300 becomes 255.
QString Byte(int value)
{
    return IntToHex(unsigned(std::clamp(value, 0, 0xFF)), 1);
}

} // namespace

// The pacer's callback captures this object, so the object must stay at its address for as long as
// the pacer can send.
CanvasGestures::CanvasGestures(const WallParts& parts, const WallCanvas& canvas, QObject* owner,
                               RightsLevel rightsLevel)
    : m_texts(parts.context.texts), m_profile(parts.context.device),
      m_linkSender(parts.context.sender), m_wall(parts.wall), m_parts(parts), m_canvas(canvas),
      m_rightsLevel(std::move(rightsLevel)),
      m_pacer(owner, [this](const QString& frame) { m_linkSender.SendFrameText(frame); })
{}

// Empty while the canvas has no scale, and the gestures then edit nothing. It is built anew for
// each event, so a changed layout, scale or Ctrl key counts from the next event on. Ctrl is passed
// on for a processor only.
std::optional<EditContext> CanvasGestures::Context() const
{
    const std::optional<WallScale>& scale = m_canvas.Scale();
    if (!scale) {
        return std::nullopt;
    }
    const WallState& wall = m_wall;
    const bool processor = m_profile.Kind() == DeviceKind::Processor;
    return EditContext{CanvasFrame::Of(wall.m_screenLayout, *scale),
                       processor,
                       m_profile.ModelObject(),
                       processor && wall.m_ctrlDown,
                       {}};
}

// Without a callback the level is 0.
int CanvasGestures::Rights() const
{
    return m_rightsLevel ? m_rightsLevel() : 0;
}

// Asked afresh at each step of a drag. m_windowPress keeps a press that began on the window path
// there until the release, even if the OSD flags change in between.
bool CanvasGestures::PictureDrag() const
{
    // Pictures move while no upload runs, drawn to scale, with the OSD layer shown.
    const OsdPictureFlags& flags = m_parts.osdFlags;
    return m_pictureHit && !m_windowPress && flags.UploadIdle() && !flags.OriginalSize() &&
           flags.OsdOpen();
}

// Both edges count as inside: a drawing from x 100 with a width of 400 accepts 95 to 505.
bool CanvasGestures::InWidenedImage(QPoint point) const
{
    const std::optional<WallScale>& scale = m_canvas.Scale();
    return scale && scale->originX - kImageMargin <= point.x() &&
           point.x() <= scale->originX + scale->drawWidth + kImageMargin &&
           scale->originY - kImageMargin <= point.y() &&
           point.y() <= scale->originY + scale->drawHeight + kImageMargin;
}

bool CanvasGestures::SourceUsable() const
{
    return NewWindow::IsInputItem(m_parts, m_parts.trees.SourceTrees().GetSelectedSource());
}

GestureFeedback CanvasGestures::Press(QPoint point)
{
    GestureFeedback feedback;
    WallState& wall = m_wall;
    // Taken before the hit tests, so that Release can compare and tell the device of a selection
    // only when the number differs.
    m_pressWindowNumber = wall.m_selectedWindowNumber;
    const std::optional<EditContext> context = Context();
    // Such a press does not set m_buttonDown, so the moves and the release after it edit nothing.
    if (!context || !InWidenedImage(point)) {
        return feedback;
    }
    // The selected window's rectangle as the current wall remembers it.
    const ScreenGroupInfo group = wall.GetScreenGroup(wall.m_screenLayout.currentWall);
    wall.m_selectedCanvasRect = {group.rect[0], group.rect[1], group.rect[2], group.rect[3]};
    wall.m_lastMousePoint = point;
    m_currentPicture = PickPictureAt(wall, context->frame, point, m_currentPicture);
    // Must be set before PictureDrag() is asked below, since that answer rests on it.
    m_pictureHit = HitsPicture(wall, context->frame, point);
    wall.m_pSelectedWindow = FindWindowAt(wall, point, context->markFound);
    m_anchor = point;
    m_bandEnd = point;
    // Clears the record of an earlier press, which a refused frame would otherwise put back over
    // the wrong window.
    m_before.reset();
    m_newWindow = false;
    if (!PictureDrag()) {
        PressWindow(point);
        feedback.cursor = GripCursor(ResizeGripAt(wall, point));
        m_windowPress = true;
    }
    m_buttonDown = true;
    feedback.repaint = true;
    return feedback;
}

// Looks for a resize grip first and for a window body second, so a grip wins where the two
// overlap. Exactly one of m_moving, m_resizing and m_band is set at the end.
void CanvasGestures::PressWindow(QPoint point)
{
    WallState& wall = m_wall;
    m_moving = m_resizing = m_band = false;
    CRectangle* window = nullptr;
    // A plain user gets no grips and can only select.
    if (Rights() != kPlainUserLevel) {
        // Starts at 1 because grip 0 is the one Move looks up for a window being moved.
        for (int grip = 1; grip < kGripCount && window == nullptr; ++grip) {
            window = FindWindowByGrip(wall, grip, point);
        }
    }
    if (window != nullptr) {
        wall.m_pSelectedWindow = window;
        // A locked window cannot be resized, so a drag from its grip draws a band for a new window
        // instead.
        const bool locked = window->GetAttributes().positionLock != 0;
        m_resizing = !locked;
        m_band = locked;
    } else {
        window = SelectWindowAt(wall, point);
        wall.m_pSelectedWindow = window;
        if (window != nullptr) {
            // Pressing a window's body makes its source the current one, while a press on a grip
            // leaves the current source alone.
            m_parts.chosenSource.SetCurrentSource(window->GetSource());
        }
        // For a plain user m_moving is set even on a locked window, which moves nothing: Move and
        // Release return at that level before they use it.
        const bool locked = window != nullptr && window->GetAttributes().positionLock != 0 &&
                            Rights() != kPlainUserLevel;
        m_moving = window != nullptr && !locked;
        m_band = !m_moving;
    }
    if (window != nullptr) {
        // The state that SendLayout puts back when the frame for the changed window is refused.
        m_before = window->GetRecord();
    }
}

GestureFeedback CanvasGestures::Move(QPoint point)
{
    GestureFeedback feedback;
    WallState& wall = m_wall;
    const std::optional<EditContext> context = Context();
    if (!context) {
        return feedback;
    }
    // The grip cursor follows the pointer only while the button is up, so it does not flicker
    // during a window drag.
    if (!PictureDrag() && !m_buttonDown) {
        feedback.cursor = GripCursor(ResizeGripAt(wall, point));
    }
    if (!m_buttonDown || wall.m_positionLock || Rights() == kPlainUserLevel) {
        return feedback;
    }
    feedback.repaint = true;
    if (PictureDrag()) {
        // The |= still runs the edit at every step, and a step without a change does not lose the
        // mark of an earlier one.
        m_layoutChanged |= ::MovePicture(wall, *context, m_currentPicture, m_anchor, point);
        return feedback;
    }
    if (m_moving) {
        const CRectangle* window = FindWindowByGrip(wall, 0, wall.m_lastMousePoint);
        // While the last mouse point lies in the caption strip the window stays put. Release then
        // runs the caption button under the pointer or, if there is none, makes the move in one
        // step.
        if (window == nullptr || !InCaptionStrip(window->GetRect(), wall.m_lastMousePoint)) {
            const std::optional<IntRect> before = RectOf(window);
            const bool changed = MoveWindow(wall, *context, m_anchor, point);
            m_layoutChanged |= changed;
            feedback.dirty = DirtyOf(changed, before, wall.m_pSelectedWindow);
        }
        return feedback;
    }
    if (m_resizing) {
        const int grip = ResizeGripAt(wall, wall.m_lastMousePoint);
        // Must be read before ResizeWindow changes the window, or the old outline would stay on
        // the view.
        const std::optional<IntRect> before =
            RectOf(FindWindowByGrip(wall, grip, wall.m_lastMousePoint));
        const bool changed = ResizeWindow(wall, *context, grip, m_anchor, point);
        m_layoutChanged |= changed;
        feedback.dirty = DirtyOf(changed, before, wall.m_pSelectedWindow);
        return feedback;
    }
    UpdateBand(*context, point);
    return feedback;
}

// Shows the band only when a release at this point would be large enough for a new window and the
// selected source can be used. The 1 matches the pixel that ReleaseWindow adds: with an anchor at
// 100 and a minimum of 20, the band appears from x 120.
void CanvasGestures::UpdateBand(const EditContext& context, QPoint point)
{
    m_bandShown.reset();
    if (m_band && m_anchor.x() < point.x() + 1 - MinCanvasSize(context.frame.x) &&
        m_anchor.y() < point.y() + 1 - MinCanvasSize(context.frame.y) && SourceUsable()) {
        m_bandShown = QRect(m_anchor, point);
    }
}

GestureFeedback CanvasGestures::Release(QPoint point)
{
    GestureFeedback feedback;
    // Cleared before the early returns, so that no band stays on the view after the button is up.
    m_bandShown.reset();
    if (!m_buttonDown) {
        return feedback;
    }
    m_buttonDown = false;
    feedback.repaint = true;
    WallState& wall = m_wall;
    // Sent ahead of the lock and rights checks below: selecting a window is told to the device
    // even where moving it is not allowed.
    if (wall.m_selectedWindowNumber != m_pressWindowNumber) {
        SendSelection();
    }
    const std::optional<EditContext> context = Context();
    if (wall.m_positionLock || !context) {
        return feedback;
    }
    // A miss keeps the window selected at the press.
    if (CRectangle* found = FindWindowAt(wall, wall.m_lastMousePoint, context->markFound)) {
        wall.m_pSelectedWindow = found;
    }
    if (Rights() == kPlainUserLevel) {
        return feedback;
    }
    if (PictureDrag()) {
        m_layoutChanged |= ::MovePicture(wall, *context, m_currentPicture, m_anchor, point);
        if (m_layoutChanged) {
            SendPictureFrames();
        }
        // SendLayout clears this mark for windows; a picture drag does not go through it and
        // clears the mark here.
        m_layoutChanged = false;
    } else {
        // Cleared only after PictureDrag() was asked above, because it is what keeps this release
        // on the window path.
        m_windowPress = false;
        ReleaseWindow(*context, point);
        // A caption button that changed a window has sent its frame already and left the mark
        // clear, so nothing goes out twice.
        if (m_layoutChanged) {
            SendLayout();
        }
    }
    // Stored after the send, because SendLayout drops the pending rectangle when it takes a
    // refused new window off the wall again.
    if (m_selectedRectPending) {
        m_selectedRectPending = false;
        SetGroupRect(wall, wall.m_screenLayout.currentWall, wall.m_selectedCanvasRect);
    }
    return feedback;
}

void CanvasGestures::ReleaseWindow(const EditContext& context, QPoint point)
{
    WallState& wall = m_wall;
    // Lets the edit functions ask the opening rules without knowing the wall's parts.
    const EditAdmission admission = [this](const CRectangle* previous,
                                           const CRectangle& candidate) {
        return Admit(previous, candidate);
    };
    if (m_moving) {
        m_moving = false;
        if (wall.m_pSelectedWindow == nullptr) {
            return;
        }
        const CaptionButton button = CaptionButtonAt(wall.m_pSelectedWindow->GetRect(), point);
        if (button != CaptionButton::None) {
            RunCaption(context, button);
            return;
        }
        // Makes the last step up to the release point and then checks the final place; the steps
        // during the drag were not checked against the opening rules here.
        m_layoutChanged |= MoveWindow(wall, context, m_anchor, point);
        ShowRefusal(m_texts, CheckRelease(wall, context, admission));
        return;
    }
    m_band = false;
    const CanvasFrame& frame = context.frame;
    // The end becomes exclusive by one pixel, and both corners are then cut to the drawing, since
    // a press may lie in the margin around it.
    m_bandEnd = point + QPoint(1, 1);
    m_anchor = {std::max(m_anchor.x(), frame.x.origin), std::max(m_anchor.y(), frame.y.origin)};
    m_bandEnd = {std::min(m_bandEnd.x(), frame.x.Last()), std::min(m_bandEnd.y(), frame.y.Last())};
    // A resize is excluded because its drag can cover as much ground as a band and would open a
    // window.
    if (!m_resizing && m_anchor.x() < m_bandEnd.x() - MinCanvasSize(frame.x) &&
        m_anchor.y() < m_bandEnd.y() - MinCanvasSize(frame.y)) {
        DrawNewWindow(context);
        return;
    }
    m_resizing = false;
    // A press on a grip without a change needs no check and shows no refusal.
    if (m_layoutChanged && wall.m_pSelectedWindow != nullptr) {
        ShowRefusal(m_texts, CheckRelease(wall, context, admission));
    }
}

void CanvasGestures::RunCaption(const EditContext& context, CaptionButton button)
{
    WallState& wall = m_wall;
    const EditAdmission admission = [this](const CRectangle* previous,
                                           const CRectangle& candidate) {
        return Admit(previous, candidate);
    };
    CaptionResult result;
    switch (button) {
    case CaptionButton::Close:
        result = CloseWindowAtCursor(wall, context);
        // A close sends its own frame with the numbers from the result, as the window has left the
        // list by then. It has no verdict to show, so it returns before the shared ending.
        if (result.changed) {
            m_parts.redraw.RefreshInputPane();
            SendClose(result.wallNumber, result.windowNumber);
        }
        return;
    case CaptionButton::FullScreen:
        result = FullScreenWindowAtCursor(wall, context, admission);
        break;
    case CaptionButton::MaximumInUnit:
        result = MaximizeWindowInUnit(wall, context, admission);
        break;
    case CaptionButton::Restore:
        result = RestoreWindowAtCursor(wall, context, admission);
        break;
    case CaptionButton::None:
        return;
    }
    ShowRefusal(m_texts, result.verdict);
    if (result.changed) {
        m_before.reset();
        SendLayout();
    }
}

// Runs a caption action without a mouse release. True means that the canvas had a scale and the
// action was tried, not that a window changed.
bool CanvasGestures::RunCaptionCommand(CaptionButton button)
{
    const std::optional<EditContext> context = Context();
    if (!context) {
        return false;
    }
    RunCaption(*context, button);
    return true;
}

void CanvasGestures::DrawNewWindow(const EditContext& context)
{
    WallState& wall = m_wall;
    wall.m_screenLayout.previousWall = wall.m_screenLayout.currentWall;
    const std::optional<SourceRef> source =
        NewWindow::AdmitSelectedSource(m_parts, m_sourceGroupPrompt);
    // No admitted source means no window; the flags for the send stay unset.
    if (!source) {
        return;
    }
    const CanvasFrame& frame = context.frame;
    // The same band in two units: wallRect goes through the scale of each axis, canvasRect stays
    // in view pixels.
    const IntRect wallRect = {WallOf(frame.x, m_anchor.x()), WallOf(frame.y, m_anchor.y()),
                              WallOf(frame.x, m_bandEnd.x()), WallOf(frame.y, m_bandEnd.y())};
    const IntRect canvasRect = {m_anchor.x(), m_anchor.y(), m_bandEnd.x(), m_bandEnd.y()};
    const WindowRecord record =
        NewWindow::FreshRecord(m_parts, *source, wallRect, canvasRect, frame.scale.Area());
    // The list takes over the window; null means that it was not added, and then nothing is sent.
    if (NewWindow::Add(m_parts, std::make_unique<CRectangle>(record)) == nullptr) {
        return;
    }
    // Relative to the drawing's origin: with the origin at 20, an anchor at 120 is kept as 100.
    wall.m_selectedCanvasRect = {m_anchor.x() - frame.x.origin, m_anchor.y() - frame.y.origin,
                                 m_bandEnd.x() - frame.x.origin, m_bandEnd.y() - frame.y.origin};
    m_selectedRectPending = true;
    m_layoutChanged = true;
    m_newWindow = true;
    // The frame of a new window must go without the modify command; SendLayout sets the flag again
    // on each of its paths.
    m_parts.redraw.SetWindowModify(false);
}

bool CanvasGestures::CanSend() const
{
    return m_linkSender.IsLinkOpen();
}

void CanvasGestures::Send(const QString& frame, int pauseAfterMs)
{
    // An empty frame is dropped here, so callers need not test what a builder returned.
    if (!frame.isEmpty()) {
        m_pacer.Send(frame, pauseAfterMs);
    }
}

void CanvasGestures::SendSelection()
{
    const WallState& wall = m_wall;
    if (!CanSend() || wall.m_pWindowList->IsEmpty()) {
        return;
    }
    // The console counts windows from 1 and the frame from 0: window 3 goes out as 02.
    Send(BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("6C"),
                         QStringLiteral("01"), Byte(wall.m_selectedWindowNumber - 1),
                         QStringLiteral("00")),
         kFramePauseMs);
}

void CanvasGestures::SendPictureFrames()
{
    const WallState& wall = m_wall;
    const CBMPPicture* picture = PictureOfIndex(wall, m_currentPicture);
    if (!CanSend() || wall.m_pPictureList->IsEmpty() || picture == nullptr) {
        return;
    }
    // A new-generation device takes one frame built from the whole picture list; the others take
    // the position of the dragged picture as two short frames.
    if (m_profile.IsNewGeneration()) {
        Send(BuildOsdWindowFrame(*wall.m_pPictureList, m_parts.osdFlags.OsdOpen()));
        return;
    }
    const QPoint start = picture->GetStart();
    for (const auto& [command, value] :
         {std::pair{QStringLiteral("51"), start.x()}, std::pair{QStringLiteral("52"), start.y()}}) {
        // High byte first: a start of 1000 goes out as 03 and E8. The pause separates the x frame
        // from the y frame.
        Send(BuildShortFrame(m_profile.Kind(), m_profile.Model(), command,
                             Byte(picture->GetFlag() - 1), Byte((value >> 8) & 0xFF),
                             Byte(value & 0xFF)),
             kFramePauseMs);
    }
}

void CanvasGestures::SendLayout()
{
    WallState& wall = m_wall;
    // Both marks are cleared before the early return, so a closed link does not carry them over
    // into the next gesture.
    m_layoutChanged = false;
    const bool newWindow = m_newWindow;
    m_newWindow = false;
    if (!CanSend() || wall.m_pWindowList->IsEmpty()) {
        m_parts.redraw.SetWindowModify(true);
        return;
    }
    // These two kinds get the layout of all windows in one frame; the others get a frame for the
    // selected window alone.
    const bool layoutKind =
        m_profile.Kind() == DeviceKind::Processor || m_profile.Kind() == DeviceKind::EdgeBlending;
    BuiltFrame built;
    QString effects;
    if (layoutKind) {
        LayoutFrames frames = BuildLayoutFrame(
            QStringLiteral("66"), m_profile.Model(), m_parts.syncProbe.StateToSync(),
            m_profile.ModelObject(), *wall.m_pWindowList, m_parts.frames.FrameContext());
        built = frames.layout;
        effects = frames.effectsFrame;
    } else if (wall.m_pSelectedWindow != nullptr) {
        built = BuildWindowFrame(wall.m_pSelectedWindow, m_profile.Kind(), m_profile.Model(),
                                 *wall.m_pWindowList, m_parts.frames.FrameContext());
    }
    // Only after the frame is built, because building reads the flag.
    m_parts.redraw.SetWindowModify(true);
    if (built.IsRefused()) {
        // The device cannot be told of the change: it does not stay on the wall either.
        CRectangle* window = wall.m_pSelectedWindow;
        const int index = wall.m_pWindowList->IndexOf(window);
        // A refused new window is removed and its layer number given back, so that the next window
        // takes the same layer.
        if (newWindow && index >= 0) {
            wall.RemoveWindow(index);
            --wall.m_layerCounter;
            wall.m_selectedLayer = wall.m_layerCounter;
            m_selectedRectPending = false;
        } else if (m_before && index >= 0) {
            // ReplaceWindow puts a new object in the list, so the selection must point to that one
            // and not to the window it replaced.
            wall.m_pSelectedWindow =
                wall.ReplaceWindow(index, std::make_unique<CRectangle>(*m_before));
        }
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, built.refusalKey,
                               built.refusalInsert);
        return;
    }
    // The effects frame goes first, with a pause before the layout that follows it.
    if (!effects.isEmpty()) {
        Send(effects, kFramePauseMs);
    }
    Send(built.text);
}

void CanvasGestures::SendClose(int wallNumber, int windowNumber)
{
    if (!CanSend()) {
        return;
    }
    if (m_profile.Kind() == DeviceKind::Processor) {
        // Also after the last window: the empty layout is what clears it from the device.
        const LayoutFrames frames = BuildLayoutFrame(
            QStringLiteral("66"), m_profile.Model(), m_parts.syncProbe.StateToSync(),
            m_profile.ModelObject(), *m_wall.m_pWindowList, m_parts.frames.FrameContext());
        if (!frames.layout.IsRefused()) {
            if (!frames.effectsFrame.isEmpty()) {
                Send(frames.effectsFrame, kFramePauseMs);
            }
            Send(frames.layout.text);
        }
        return;
    }
    const int code = m_profile.Model();
    // These separation models address a window by wall and window. Window 5 on wall 2 ends in 01
    // 04 for them and in 04 00 for the others.
    const bool byWall = m_profile.Kind() == DeviceKind::Separation &&
                        (code == 101 || code == 102 || (code >= 106 && code <= 109));
    Send(BuildShortFrame(m_profile.Kind(), code, QStringLiteral("68"), QStringLiteral("01"),
                         Byte(byWall ? wallNumber - 1 : windowNumber - 1),
                         byWall ? Byte(windowNumber - 1) : QStringLiteral("00")));
}

RuleVerdict CanvasGestures::Admit(const CRectangle* previous, const CRectangle& candidate) const
{
    const WindowOpeningRules rules = m_parts.trees.OpeningRules();
    const WindowChange change{.previous = previous, .candidate = &candidate};
    const RuleVerdict open = rules.CanOpenWindow(change);
    // The core limit is checked only after the opening rules allow the change, so the user sees
    // the first reason for a refusal.
    return open.allowed ? rules.CheckUsableCores(change) : open;
}

GestureFeedback CanvasGestures::Wheel(int delta, QSize client)
{
    GestureFeedback feedback;
    if (m_profile.Kind() == DeviceKind::EdgeBlending) {
        return feedback;
    }
    ScreenLayout& layout = m_wall.m_screenLayout;
    const int width = client.width();
    const int height = client.height();
    // Only a zoom beyond the whole wall has a drawing larger than the view, so only its change
    // gives new scroll sizes.
    bool resized = false;
    // Multiplies in 64 bits so that a large view cannot overflow: a zoom of 12 on a side of 800
    // gives 960.
    const auto extent = [](int zoom, int side) {
        return int(std::int64_t{zoom} * side / kFitZoom);
    };
    const auto shrinkBeyondFit = [&](int& zoom, int& scrollSize, int side) {
        if (zoom > kFitZoom) {
            --zoom;
            scrollSize = extent(zoom, side);
            resized = true;
        }
    };
    const auto grow = [&](int& zoom, int& scrollSize, int side, int wall) {
        if (zoom >= kFitZoom) {
            // Growth stops once the drawing reaches half the wall's size: for a wall 7680 wide in
            // a view of 800, the last zoom is 48.
            if (std::int64_t{zoom} * side / kFitZoom < wall / 2) {
                ++zoom;
                scrollSize = extent(zoom, side);
                resized = true;
            }
        } else {
            zoom += 2;
        }
    };
    if (delta < 0) {
        shrinkBeyondFit(layout.zoomX, layout.scrollWidth, width);
        shrinkBeyondFit(layout.zoomY, layout.scrollHeight, height);
        // An axis shrinks below the fit only when neither axis is beyond it, so an axis at 10
        // waits while the other comes down from 13.
        if (layout.zoomX > kSmallestZoom && layout.zoomX <= kFitZoom && layout.zoomY <= kFitZoom) {
            layout.zoomX -= 2;
        }
        if (layout.zoomY > kSmallestZoom && layout.zoomY <= kFitZoom && layout.zoomX <= kFitZoom) {
            layout.zoomY -= 2;
        }
    } else if (delta > 0) {
        grow(layout.zoomX, layout.scrollWidth, width, layout.columns * layout.cellWidth);
        grow(layout.zoomY, layout.scrollHeight, height, layout.rows * layout.cellHeight);
    }
    // A drawing 1200 wide in a view of 800 scrolls to 200, which leaves 200 hidden on either side.
    if (resized) {
        // The zoom is about the drawing's middle: the view shows its centre.
        feedback.scroll =
            QPoint((layout.scrollWidth - width) / 2, (layout.scrollHeight - height) / 2);
    }
    feedback.repaint = true;
    return feedback;
}

void CanvasGestures::Resize(QSize client)
{
    // A drawing no larger than the view keeps to the view, whatever size it had before.
    const auto follow = [](int zoom, int side) {
        // At zoom 15 a view of 800 gives a scroll size of 1200; at zoom 8 it gives 800, so there
        // is nothing to scroll.
        return zoom > kFitZoom ? int(std::int64_t{zoom} * side / kFitZoom) : side;
    };
    ScreenLayout& layout = m_wall.m_screenLayout;
    layout.scrollWidth = follow(layout.zoomX, client.width());
    layout.scrollHeight = follow(layout.zoomY, client.height());
}

GestureFeedback CanvasGestures::KeyDown(int key)
{
    WallState& wall = m_wall;
    if (key == Qt::Key_Shift) {
        wall.m_shiftDown = true;
    } else if (key == Qt::Key_Control) {
        wall.m_ctrlDown = true;
    }
    return {};
}

GestureFeedback CanvasGestures::KeyUp(int key)
{
    WallState& wall = m_wall;
    GestureFeedback feedback;
    if (key == Qt::Key_Shift) {
        wall.m_shiftDown = false;
    } else if (key == Qt::Key_Control) {
        wall.m_ctrlDown = false;
        // Letting go of Ctrl ends the marking of several windows. Marks 1 to maxWindows are
        // cleared, index 0 is left alone, and the clamp keeps the fill inside the table when
        // maxWindows is negative or too large.
        const int last =
            std::clamp(wall.m_screenLayout.maxWindows, 0, WallState::kSelectionMarkCount - 1);
        std::fill_n(wall.m_selectionMarks.begin() + 1, last, std::uint8_t{0});
        feedback.repaint = true;
    }
    return feedback;
}

// Collects what the menu needs to decide its entries. The device's values come first, so they are
// filled even when the canvas has no scale and the picture and window fields keep their defaults.
WallMenuInputs CanvasGestures::ContextMenu(QPoint point)
{
    WallState& wall = m_wall;
    WallMenuInputs in;
    in.kind = m_profile.Kind();
    in.model = m_profile.Model();
    in.rightsLevel = Rights();
    in.wallPositionLocked = wall.m_positionLock;
    const OsdPictureFlags& flags = m_parts.osdFlags;
    in.osdLayerOpen = flags.OsdOpen();
    in.uploadRunning = !flags.UploadIdle();
    in.actualPictureMode = flags.OriginalSize();
    if (in.kind == DeviceKind::Processor && m_profile.ModelObject() != nullptr) {
        in.modeCount = m_profile.ModelObject()->GetModeCount();
    }
    // Both lists hold user mode 1 first.
    const auto& saved = m_parts.userModes.SavedTable(
        m_profile.IsNewGeneration() ? UserModeTable::NewGeneration : UserModeTable::Other);
    // Bounded by both tables, as their sizes may differ; slots past the shorter one keep their
    // default.
    for (std::size_t slot = 0; slot < in.modeSaved.size() && slot < saved.size(); ++slot) {
        in.modeSaved[slot] = saved[slot] != 0;
    }
    const DevicePrograms& programs = m_parts.programs;
    in.usb.count = programs.Count();
    for (std::size_t k = 0; k < in.usb.programs.size() && k < programs.Programs().size(); ++k) {
        in.usb.programs[k] = {programs.Programs()[k].valid, programs.Programs()[k].name};
    }
    in.usb.currentIndex = programs.CurrentIndex();
    in.usb.current = {programs.CurrentEntry().valid, programs.CurrentEntry().name};
    const std::optional<EditContext> context = Context();
    if (!context) {
        return in;
    }
    wall.m_lastMousePoint = point;
    // A right click also makes the picture under the pointer the current one, as a press does.
    m_currentPicture = PickPictureAt(wall, context->frame, point, m_currentPicture);
    in.onPicture = HitsPicture(wall, context->frame, point);
    in.pictureIndex = m_currentPicture;
    // Where no window is found, the earlier selection and the menu flags stay as they were, and
    // windowFound tells the menu so.
    if (CRectangle* window = FindWindowAt(wall, point, context->markFound)) {
        wall.m_pSelectedWindow = window;
        const WindowAttributes attributes = window->GetAttributes();
        in.windowFound = true;
        in.windowLocked = attributes.positionLock != 0;
        in.windowPart = window->IsPart();
        in.window3DMode = attributes.config3D;
        in.windowSource = window->GetSource().sourceNumber;
        // Part and Freeze of the menu switch the window from the state it is in.
        m_parts.windowFlags.SetWindowPart(window->IsPart());
        m_parts.windowFlags.SetWindowFreeze(window->IsFrozen());
    }
    return in;
}
