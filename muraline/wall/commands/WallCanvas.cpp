/*
 * Turns the wall's shared state into one drawing per paint and, when a paint has refitted the
 * windows, sends their layout to the device later. Prepare drives the steps in a fixed order, each
 * using the one before: group into layout, layout into scale, scale into cells, then the refit,
 * the canvas geometry and the drawing. Layout and selection are written back into the WallState,
 * so a paint changes more than the screen. Message boxes and sends are left to single-shot timers
 * bound to the context object.
 */
#include "wall/commands/WallCanvas.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceType_State.h"
#include "models/LayoutCells.h"
#include "osd/api/OsdPictureFlags.h"
#include "preview/api/PreviewFrames.h"
#include "shell/language/LanguageText.h"
#include "sources/api/InputSignals.h"
#include "wall/api/WallFrames.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowOpeningRules.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/paint/OutputResolution.h"
#include "wall/paint/WindowFit.h"

#include <QTimer>

WallCanvas::WallCanvas(const WallParts& parts, const WallEnvironment& environment,
                       const PreviewFrames* preview, QObject* context)
    : m_texts(parts.context.texts), m_sender(parts.context.sender), m_frames(parts.frames),
      m_osdFlags(parts.osdFlags), m_profile(parts.profile), m_wall(parts.wall),
      m_inputTypes(parts.inputTypes), m_inputSignals(parts.inputSignals),
      m_environment(environment), m_preview(preview), m_context(context),
      m_sources(parts, environment.treeChildren)
{}

bool WallCanvas::ShowsWarpGrid() const
{
    return m_profile.Kind() == DeviceKind::EdgeBlending;
}

// Overwrites the layout's grid fields from the group of currentWall on each Prepare that draws the
// wall, so a change made only in the layout is lost at the next paint.
void WallCanvas::TakeCurrentGroup()
{
    WallState& wall = m_wall;
    ScreenLayout& layout = wall.m_screenLayout;
    const ScreenGroupInfo group = wall.GetScreenGroup(layout.currentWall);
    layout.resolutionIndex = group.resolutionIndex;
    layout.cellWidth = group.width;
    layout.cellHeight = group.height;
    layout.rows = LayoutNumber(group.rowCountText);
    layout.columns = LayoutNumber(group.columnCountText);
    layout.totalWidthText = group.totalWidthText;
    layout.totalHeightText = group.totalHeightText;
    layout.cellWidthTexts = group.cellWidthTexts;
    layout.cellHeightTexts = group.cellHeightTexts;
    FormatToResolution(m_profile.Kind(), m_profile.Model(), m_profile.ModelObject(),
                       group.resolutionIndex, layout);
}

std::optional<WallDrawing> WallCanvas::Prepare(QSize viewSize, QPoint scroll)
{
    // Cleared first, so that Scale() is empty after either early return; it is set again only once
    // a drawing exists.
    m_scale.reset();
    if (ShowsWarpGrid()) {
        return std::nullopt;
    }
    TakeCurrentGroup();
    WallState& wall = m_wall;
    ScreenLayout& layout = wall.m_screenLayout;
    std::optional<WallScale> scale =
        ComputeWallScale(viewSize, {layout.rows, layout.columns, layout.cellWidth,
                                    layout.cellHeight, layout.zoomX, layout.zoomY});
    // A pending relayout stays pending here, since only Relayout clears the flag, and runs at the
    // first paint that has a scale.
    if (!scale) {
        return std::nullopt;
    }
    LayOutCells(layout, *scale);
    // Must come before the geometry and the drawing, which would otherwise show the windows as
    // they were before the fit.
    if (wall.m_relayoutPending) {
        Relayout(*scale);
    }
    RefreshCanvasGeometry(wall, *scale);
    WallDrawing drawing = BuildWallDrawing(wall, layout, *scale, DrawingContext(scroll));
    // Without a selection in the drawing, the wall keeps its earlier rectangle and number.
    if (drawing.selectedRect) {
        wall.m_selectedCanvasRect = *drawing.selectedRect;
    }
    if (drawing.selectedNumber) {
        wall.m_selectedWindowNumber = *drawing.selectedNumber;
    }
    m_scale = scale;
    return drawing;
}

WallDrawingContext WallCanvas::DrawingContext(QPoint scroll)
{
    // The labels are reread only when the language changes. The context gets pointers to m_labels
    // and m_sources, so it must not outlive the canvas.
    if (m_labelsLanguage != m_texts.Language()) {
        m_labels = WindowLabels::FromLanguage(m_texts);
        m_labelsLanguage = m_texts.Language();
    }
    m_sources.Snapshot();
    WallDrawingContext context;
    context.scroll = scroll;
    WindowTextContext& texts = context.texts;
    texts.kind = m_profile.Kind();
    texts.modelCode = m_profile.Model();
    texts.model = m_profile.ModelObject();
    texts.inputTypes = m_inputTypes.Names();
    texts.inputWidths = m_inputSignals.Widths();
    texts.inputHeights = m_inputSignals.Heights();
    texts.signalFlags = m_wall.m_signalFlags;
    texts.labels = &m_labels;
    texts.sources = &m_sources;
    context.livePreview = m_preview != nullptr && m_preview->LivePreview();
    context.preview = PreviewFamilyOf(m_profile.Kind(), m_profile.Model());
    context.previewCells = m_preview != nullptr ? &m_preview->Cells() : nullptr;
    context.showPictures = m_osdFlags.OsdOpen();
    context.originalSizePictures = m_osdFlags.OriginalSize();
    return context;
}

void WallCanvas::Relayout(const WallScale& scale)
{
    WallState& wall = m_wall;
    const QStringList refusals = FitWindowsToWall(
        wall, scale, {m_profile.Kind(), m_profile.ModelObject(), m_environment.admission});
    wall.m_relayoutPending = false;
    // Only the first refusal is shown, however many windows were refused.
    if (!refusals.isEmpty() && m_context) {
        // Once, and after the paint: a box inside a paint would stack up with each repaint.
        const QString key = refusals.front();
        QTimer::singleShot(0, m_context, [this, key] {
            m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, key);
        });
    }
    // Relayouts at 0, 200 and 400 ms share one send at about 500 ms: the flag blocks further
    // timers and the first is not restarted.
    if (m_sender.IsLinkOpen() && !wall.m_pWindowList->IsEmpty() && m_context &&
        !m_layoutSendPending) {
        m_layoutSendPending = true;
        QTimer::singleShot(kRelayoutSendDelayMs, m_context, [this] { SendLayout(); });
    }
}

void WallCanvas::SendLayout()
{
    // Cleared before the check, so that a dropped send does not block later ones.
    m_layoutSendPending = false;
    const WallState& wall = m_wall;
    // The link may have closed or the list emptied during the delay; the layout is then dropped
    // without a retry.
    if (!m_sender.IsLinkOpen() || wall.m_pWindowList->IsEmpty()) {
        return;
    }
    m_frames.SendWindowLayout();
}
