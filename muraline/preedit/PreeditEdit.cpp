/*
 * Connects the pane's mouse actions to the wall's editing code, working on the pane's own
 * WallState. A gesture looks up its target, then runs move, resize or picture steps, and
 * AcceptAtRelease has the model confirm a moved or resized window; a rubber band goes to
 * CreateWindowFromBand instead. Steps share m_lastPoint as the anchor and collect their outcome in
 * m_changed. Conversions come from pane.Frame(), so before the pane is laid out the lookups that
 * need it find nothing and the minimum sizes fall back to a constant.
 */
#include "preedit/PreeditEdit.h"

#include "MessageBoxSeam.h"
#include "models/DeviceConfigInfo.h"
#include "preedit/PreeditPane.h"
#include "preedit/PreeditSources.h"
#include "wall/edit/PictureEdit.h"
#include "wall/edit/WallHitTest.h"
#include "wall/model/WallRects.h"
#include "wall/model/WallStateWindows.h"

#include <algorithm>
#include <memory>

namespace {

// The index given to the model's checks for a window that is not in the list yet.
constexpr int kNoWindow = -1;
constexpr int kSmallestWindow = 5;
// The spare value of a window drawn in the pane.
constexpr int kDrawnWindowSpare = 2;

QPoint Origin(const PreeditPane& pane)
{
    const std::optional<WallScale>& scale = pane.Scale();
    return scale ? QPoint(scale->originX, scale->originY) : QPoint();
}

void NotePicturePoint(PreeditPane& pane, QPoint point)
{
    const std::optional<CanvasFrame> frame = pane.Frame();
    pane.m_pointOnPicture = frame && HitsPicture(pane.Wall(), *frame, point);
}

// A step without a placement only moves the points.
void EndWithoutPlacement(PreeditPane& pane, QPoint point)
{
    pane.Wall().m_lastMousePoint = point;
    pane.m_lastPoint = point;
}

// Common part of the three step functions. It fetches the context anew each time, as the pane may
// have been laid out again since the last step, and hands over m_lastPoint by reference so the
// editing code can advance it.
bool Step(PreeditPane& pane, QPoint point,
          const std::function<bool(const EditContext&, QPoint& anchor)>& step)
{
    const std::optional<EditContext> context = PreeditEdit::Context(pane);
    if (!context) {
        EndWithoutPlacement(pane, point);
        return false;
    }
    const bool changed = step(*context, pane.m_lastPoint);
    // Accumulates over the gesture: a step that changes nothing must not clear what an earlier
    // step set.
    pane.m_changed |= changed;
    return changed;
}

} // namespace

namespace PreeditEdit {

std::optional<EditContext> Context(const PreeditPane& pane)
{
    const std::optional<CanvasFrame> frame = pane.Frame();
    if (!frame) {
        return std::nullopt;
    }
    // The port lambda keeps this pointer, so the context must not outlive the pane's
    // configuration.
    const DeviceConfigInfo* config = &pane.Config();
    return EditContext{*frame, config->IsResizeHandleEnabled(), nullptr, false,
                       [config](int input) {
                           return config->InputToPort(input);
                       }};
}

EditAdmission MoveAndResizeAdmission(PreeditPane& pane, bool checkMove)
{
    // The returned check refers to the pane and must not outlive it. It judges the windows as they
    // stand in the wall state when it is called, finding the window by previous; the candidate is
    // not looked at.
    return [&pane, checkMove](const CRectangle* previous, const CRectangle& /*candidate*/) {
        const WallStateWindows windows(pane.Wall());
        const int index = pane.Wall().m_pWindowList->IndexOf(previous);
        return (!checkMove || pane.Config().CanMoveWindow(windows, index)) &&
                       pane.Config().CanResizeWindow(windows, index)
                   ? RuleVerdict::Allow()
                   : RuleVerdict::RefuseSilently();
    };
}

CRectangle* HitTopWindow(PreeditPane& pane)
{
    WallState& wall = pane.Wall();
    CRectangle* window = SelectWindowAt(wall, wall.m_lastMousePoint);
    if (window != nullptr) {
        pane.m_currentSource = window->GetSource().sourceNumber;
    }
    return window;
}

CRectangle* SelectedWindowAtPress(PreeditPane& pane, std::optional<QPoint> point)
{
    const QPoint at = point.value_or(pane.Wall().m_lastMousePoint);
    NotePicturePoint(pane, at);
    return FindWindowAt(pane.Wall(), at, false);
}

CRectangle* SourceTargetWindow(PreeditPane& pane)
{
    WallState& wall = pane.Wall();
    NotePicturePoint(pane, wall.m_lastMousePoint);
    // The window drawn selected last is the one a switched panel remembers.
    SetGroupRect(wall, wall.m_screenLayout.currentWall, wall.m_selectedCanvasRect);
    return SelectedWindowForCommands(wall, Origin(pane), pane.m_ctrlDown);
}

int HandleAtPoint(const PreeditPane& pane, QPoint point)
{
    return ResizeGripAt(pane.Wall(), point);
}

void PickPictureAtPress(PreeditPane& pane)
{
    if (const std::optional<CanvasFrame> frame = pane.Frame()) {
        pane.m_currentOsd =
            PickPictureAt(pane.Wall(), *frame, pane.Wall().m_lastMousePoint, pane.m_currentOsd);
    }
}

CBMPPicture* CurrentPicture(PreeditPane& pane, bool underPoint)
{
    // Only the test under the point needs a layout; the plain lookup also works before the pane
    // has one.
    if (!underPoint) {
        return PictureOfIndex(pane.Wall(), pane.m_currentOsd);
    }
    const std::optional<CanvasFrame> frame = pane.Frame();
    return frame ? PictureOfIndexAt(pane.Wall(), *frame, pane.m_currentOsd,
                                    pane.Wall().m_lastMousePoint)
                 : nullptr;
}

int CountPanelWindows(const PreeditPane& pane)
{
    const WallState& wall = pane.Wall();
    return wall.m_pWindowList->CountVisible(wall.m_screenLayout.currentWall);
}

int FreeWindowNumber(const PreeditPane& pane)
{
    const WallState& wall = pane.Wall();
    const int counter = wall.m_layerCounter;
    const auto taken = [&](int n) {
        return std::any_of(wall.m_pWindowList->begin(), wall.m_pWindowList->end(),
                           [&](const auto& window) {
                               return window->GetWallNumber() == wall.m_screenLayout.currentWall &&
                                      window->GetWindowNumber() == n;
                           });
    };
    // With a counter of 4 and numbers 1 and 3 taken, 2 is returned; with 1 to 3 taken the loop
    // ends and the counter itself, 4, is the answer. A counter of 0 gives 1.
    for (int n = 1; n < counter; ++n) {
        if (!taken(n)) {
            return n;
        }
    }
    return std::max(counter, 1);
}

int MinWindowWidth(const PreeditPane& pane)
{
    const std::optional<CanvasFrame> frame = pane.Frame();
    return frame ? MinCanvasSize(frame->x) : kSmallestWindow;
}

int MinWindowHeight(const PreeditPane& pane)
{
    const std::optional<CanvasFrame> frame = pane.Frame();
    return frame ? MinCanvasSize(frame->y) : kSmallestWindow;
}

bool MoveWindowStep(PreeditPane& pane, QPoint point)
{
    // Tested at the action point as it was before this step, not at the new point.
    NotePicturePoint(pane, pane.Wall().m_lastMousePoint);
    return Step(pane, point, [&](const EditContext& context, QPoint& anchor) {
        return MoveWindow(pane.Wall(), context, anchor, point);
    });
}

bool ResizeStep(PreeditPane& pane, int handle, QPoint point)
{
    return Step(pane, point, [&](const EditContext& context, QPoint& anchor) {
        return ResizeWindow(pane.Wall(), context, handle, anchor, point);
    });
}

bool MovePictureStep(PreeditPane& pane, QPoint point)
{
    return Step(pane, point, [&](const EditContext& context, QPoint& anchor) {
        return MovePicture(pane.Wall(), context, pane.m_currentOsd, anchor, point);
    });
}

BandResult CreateWindowFromBand(PreeditPane& pane, QPoint release, bool resizeGesture)
{
    const std::optional<EditContext> context = Context(pane);
    if (!context) {
        return BandResult::TooSmall;
    }
    const CanvasFrame& frame = context->frame;
    // The start is held to the canvas's near edges and the end to its far ones. The end lies one
    // pixel past the release: with a minimum of 5 and a start at 100, a release at 104 gives 105
    // and is too small, while 105 gives 106 and passes. A band drawn up or to the left fails the
    // same test.
    const QPoint s(std::max(pane.m_lastPoint.x(), frame.x.origin),
                   std::max(pane.m_lastPoint.y(), frame.y.origin));
    const QPoint e(std::min(release.x() + 1, frame.x.Last()),
                   std::min(release.y() + 1, frame.y.Last()));
    if (resizeGesture || s.x() >= e.x() - MinCanvasSize(frame.x) ||
        s.y() >= e.y() - MinCanvasSize(frame.y)) {
        return BandResult::TooSmall;
    }
    WallState& wall = pane.Wall();
    ScreenLayout& layout = wall.m_screenLayout;
    layout.previousWall = layout.currentWall;
    if (CountPanelWindows(pane) >= layout.maxWindows) {
        pane.Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                    QStringLiteral("WindowTotalText"));
        return BandResult::LimitReached;
    }
    DeviceConfigInfo& config = pane.Config();
    const int source = config.GetSelectedSource(0);
    WallStateWindows list(wall);
    // CanUseSource comes last because it may put a prompt to the user, which is pointless for a
    // source the model already rules out.
    if (!config.IsInputItemEnabled(source) ||
        !config.CanChangeWindowSource(source, list, kNoWindow) ||
        !PreeditSources::CanUseSource(pane, PreeditSources::kNewWindow, 0, source)) {
        return BandResult::Refused;
    }

    WindowRecord record;
    record.wallRect = {WallOf(frame.x, s.x()), WallOf(frame.y, s.y()), WallOf(frame.x, e.x()),
                       WallOf(frame.y, e.y())};
    // Raised before FreeWindowNumber, which only tests numbers below the counter: with windows 1
    // and 2 and a counter of 2, it would otherwise test 1 alone and return 2, already taken.
    ++wall.m_layerCounter;
    wall.m_selectedLayer = wall.m_layerCounter;
    pane.m_currentSource = source;
    record.windowNumber = FreeWindowNumber(pane);
    record.attributes.savedWallRect = record.wallRect;
    record.canvasRect = {s.x(), s.y(), e.x(), e.y()};
    record.colour = wall.m_gridPenColour;
    record.wallNumber = layout.currentWall;
    record.layerIndex = wall.m_layerCounter;
    record.canvasArea = frame.scale.Area();
    record.source = {0, source, source, 0, 0};
    record.auxValue = kDrawnWindowSpare;

    BandResult result = BandResult::Created;
    // The window joins the list only after all three checks pass. From then on the list owns it,
    // and m_pSelectedWindow merely refers to it.
    if (config.CanMoveWindow(list, kNoWindow) && config.CanReplaceWindow(list, kNoWindow) &&
        config.CanResizeWindow(list, kNoWindow)) {
        wall.m_pSelectedWindow = wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
        wall.m_selectedWindowNumber = record.windowNumber;
    } else {
        // The refused window is not kept, so nothing stays selected.
        --wall.m_layerCounter;
        --wall.m_selectedLayer;
        wall.m_pSelectedWindow = nullptr;
        result = BandResult::NotAdmitted;
    }
    config.RebuildSourceWindows(list, pane.m_currentSource);
    pane.m_changed = true;
    // Relative to the canvas origin, unlike record.canvasRect, which is in pane points: with the
    // origin at 20, a start at 100 is kept as 80.
    wall.m_selectedCanvasRect = {s.x() - frame.x.origin, s.y() - frame.y.origin,
                                 e.x() - frame.x.origin, e.y() - frame.y.origin};
    return result;
}

void AcceptAtRelease(PreeditPane& pane)
{
    if (const std::optional<EditContext> context = Context(pane)) {
        // The admission is taken with its default, so a window that was only resized has to pass
        // the move check too.
        CheckRelease(pane.Wall(), *context, MoveAndResizeAdmission(pane));
    }
}

} // namespace PreeditEdit
