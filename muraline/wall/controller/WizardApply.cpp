/*
 * Turns a finished wizard record into a working wall: screen layout, windows, frames to the
 * device, then an optional zoom step and a save. ApplyNavigationScreenParams does the first part
 * at once and queues the rest behind the frames in m_sender, so it returns before the zoom and the
 * save have run. BuildWindows makes the windows from the record, first without zoom and again with
 * it whenever the zoom step calls back. The stored record is shared by reference with the queued
 * steps.
 */
#include "wall/controller/WizardApply.h"

#include "MessageBoxSeam.h"
#include "commands/CommandRegistry.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "profile/DeviceProfile.h"
#include "screens/api/ScreenGaps.h"
#include "shell/language/LanguageText.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallRedraw.h"
#include "wall/commands/NewWindow.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallParts.h"
#include "wall/frames/ScreenParamFrame.h"
#include "wall/model/InputTypeRebuild.h"
#include "wall/model/WallState.h"
#include "wall/model/WallStateWindows.h"
#include "wall/paint/CanvasGeometry.h"

#include <QLoggingCategory>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcWizardApply, "muraline.wall.wizard")

// The device needs this pause before a window layout.
constexpr int kLayoutPauseMs = 200;
// And this one before a save into a numbered mode.
constexpr int kSavePauseMs = 10;
constexpr int kFirstSaveCommand = 33065;
constexpr int kLastSaveCommand = 33077;

// The index is not checked, so callers must keep it inside the record.
int Word(const WizardSettings& record, int word)
{
    return record.words[static_cast<std::size_t>(word)];
}

// Four words in a row, in IntRect order: the last two are the right and bottom edges, not a width
// and a height.
IntRect RectAt(const WizardSettings& record, int first)
{
    return {Word(record, first), Word(record, first + 1), Word(record, first + 2),
            Word(record, first + 3)};
}

} // namespace

WizardApply::WizardApply(const WallParts& parts, DeviceProfile& profile, const ScreenGaps& gaps,
                         const WallCanvas& canvas, QObject* context)
    : m_parts(parts), m_profile(profile), m_gaps(gaps), m_canvas(canvas), m_context(context),
      m_sender(LayerSendPartsOf(parts), context)
{}

// The queued steps hold stored by reference, so it must live until finished has been called. On a
// false return finished is never called; without a model stored is untouched, but when no layout
// fits it already holds the computed placement.
bool WizardApply::ApplyNavigationScreenParams(WizardSettings& stored, WizardSettings request,
                                              std::function<void()> finished)
{
    DeviceProfile& profile = m_profile;
    const DeviceType_State* model = profile.DeviceType();
    if (model == nullptr)
        return false;
    WizardSettings result;
    model->ComputeWindowPlacement(result, request);
    stored = result;
    const std::optional<ScreenLayout> layout = WizardPlacement::LayoutFor(*model, result);
    if (!layout) {
        m_parts.context.texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                             QLatin1String(WizardPlacement::kNoFitText));
        return false;
    }
    WallState& wall = m_parts.wall;
    // The new layout goes in first, since the scale and the frames below are worked out from it.
    wall.m_screenLayout = *layout;
    wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
    profile.ResetDeviceState();
    if (m_steps.refreshOsd)
        m_steps.refreshOsd();
    wall.ClearWindows();
    m_parts.redraw.RefreshInputPane();
    m_parts.redraw.OnInitialUpdate();

    if (m_sender.LinkOpen()) {
        // The window list is empty at this point, as the windows of the record are built further
        // down.
        const BuiltFrame frame = BuildScreenParamFrames(
            QStringLiteral("55"), profile.Kind(), profile.Model(), model, wall.m_screenLayout,
            wall.m_screenGroups, *wall.m_pWindowList, m_parts.frames.FrameContext());
        // A refused frame is reported, but the windows are still built and their layout still goes
        // out.
        if (frame.IsRefused()) {
            m_parts.context.texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, frame.refusalKey,
                                                 frame.refusalInsert);
        } else {
            m_sender.Send(frame.text);
        }
    }
    BuildWindows(stored, false);
    SendLayout();

    // The zoom and the save follow the frames, as the device expects them in this order.
    m_sender.Then([this, &stored, finished = std::move(finished)] {
        // The context guards the delayed call: Qt drops it if that object is destroyed first.
        QTimer::singleShot(0, m_context, [this, &stored, finished] {
            if (m_steps.zoom)
                m_steps.zoom(stored, [this, &stored] { ApplyZoom(stored); });
            // Queued after the zoom step returns, so that layouts it sent through ApplyZoom go
            // ahead of the save.
            m_sender.Then([this, &stored, finished] {
                // A save into a numbered mode is merely scheduled here, so finished can run before
                // its command is dispatched.
                Save(Word(stored, WizardRecord::kSaveTarget));
                if (finished)
                    finished();
            });
        });
    });
    return true;
}

// Targets 0 to 12 map to commands 33065 to 33077: 0 is dispatched at once, while 3 becomes 33068
// after the pause. Any other target is logged and nothing is saved.
void WizardApply::Save(int saveTarget)
{
    if (saveTarget < 0 || saveTarget > kLastSaveCommand - kFirstSaveCommand) {
        qCWarning(lcWizardApply) << "no save command for save place" << saveTarget;
        return;
    }
    const int command = kFirstSaveCommand + saveTarget;
    // The user-mode save asks where at once; a numbered mode waits for the device.
    if (command == kFirstSaveCommand) {
        m_parts.context.commands.Dispatch(command);
        return;
    }
    QTimer::singleShot(kSavePauseMs, m_context,
                       [this, command] { m_parts.context.commands.Dispatch(command); });
}

// Starts again from the record and replaces all windows, so it can run repeatedly while the zoom
// is being edited.
void WizardApply::ApplyZoom(const WizardSettings& stored)
{
    BuildWindows(stored, true);
    // The zoom dialog is still open over the wall: the windows are drawn anew at once.
    m_parts.redraw.OnInitialUpdate();
    SendLayout();
}

void WizardApply::SendLayout()
{
    // With no link or no windows, neither the pause nor the layout is queued.
    if (!m_sender.LinkOpenWithWindows())
        return;
    // The device takes the layout only after this pause.
    m_sender.Wait(kLayoutPauseMs);
    m_sender.SendLayout(0);
}

// The canvas scale may still describe the wall as last drawn, so its wall size is replaced by that
// of the new layout: 3 columns of 1920 and 2 rows of 1080 give 5760 x 2160. The other fields stay
// as drawn.
WallScale WizardApply::ScaleFor(const WallScale& drawn, const ScreenLayout& layout)
{
    WallScale scale = drawn;
    scale.wallWidth = layout.columns * layout.cellWidth;
    scale.wallHeight = layout.rows * layout.cellHeight;
    return scale;
}

// Clears the wall before it checks the count, so a record that asks for too many windows leaves
// the wall empty. A count of 0 builds none, but the input-type rebuild and the pane refresh still
// run.
void WizardApply::BuildWindows(const WizardSettings& record, bool withZoom)
{
    WallState& wall = m_parts.wall;
    wall.ClearWindows();
    const int count = Word(record, WizardRecord::kWindowCount);
    if (count > WizardRecord::kMaxWindows) {
        qCWarning(lcWizardApply) << "the record asks for" << count
                                 << "windows, more than it holds: none is built";
        return;
    }
    const ScreenLayout& layout = wall.m_screenLayout;
    std::optional<WallScale> scale = m_canvas.Scale();
    if (scale)
        scale = ScaleFor(*scale, layout);
    // Lives outside the loop, so crops add up: with windows 1 and 2 on sources 3 and 5, window 2
    // also carries the crop of source 3, while window 1 lacks that of source 5.
    WindowAttributes attributes;
    for (int i = 0; i < count; ++i) {
        const int source = Word(record, WizardRecord::kFirstWindowSource + i);
        // The source also serves as an index into the per-input crops, so it must stay below the
        // slot count.
        if (source < 1 || source >= kWindowInputSlots) {
            qCWarning(lcWizardApply)
                << "window" << i + 1 << "has no source the wall knows:" << source;
            continue;
        }
        const IntRect wallRect = RectAt(record, WizardRecord::kFirstWindowRect + 4 * i);
        // Without a scale, or with a wall of no size, the window gets an empty canvas rectangle.
        const IntRect canvasRect = scale && scale->wallWidth > 0 && scale->wallHeight > 0
                                       ? CanvasRectOf(wallRect, *scale)
                                       : IntRect{};
        const SourceRef ref{0, source, source, 0, 0};
        WindowRecord window = NewWindow::FreshRecord(m_parts, ref, wallRect, canvasRect,
                                                     scale ? scale->Area() : CanvasArea{});
        // The number follows the place in the record, so a skipped window leaves a gap: if the
        // second has no valid source, the windows are 1 and 3.
        window.windowNumber = i + 1;
        // Raised before it is taken, so each window gets a higher layer than the one built before
        // it.
        ++wall.m_layerCounter;
        window.layerIndex = wall.m_layerCounter;
        if (withZoom) {
            const IntRect zoom = RectAt(record, WizardRecord::kFirstZoomRect + 4 * i);
            const std::uint8_t on = WizardRecord::Byte(record, WizardRecord::kZoomOnWord, i);
            attributes.crop = zoom;
            attributes.inputCrops[static_cast<std::size_t>(source)] = zoom;
            attributes.part = on;
            attributes.inputCropDefined[static_cast<std::size_t>(i)] = on;
            attributes.inputPart[static_cast<std::size_t>(i)] = on;
        }
        // One value for all windows of a pass: a later window keeps what the earlier ones set.
        attributes.name = window.attributes.name;
        attributes.savedWallRect = wallRect;
        window.attributes = attributes;
        // Set for each window in turn, so the last one built leaves its source as the current one,
        // which the rebuild below receives.
        m_parts.chosenSource.SetCurrentSource(ref);
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(window));
    }
    WallStateWindows rebuilt(wall);
    RebuildWindowsForInputType(m_profile.Kind(), m_profile.Model(), m_profile.DeviceType(),
                               m_parts.inputTypes.Names(), m_parts.chosenSource.CurrentSource(),
                               &rebuilt);
    m_parts.redraw.RefreshInputPane();
}
