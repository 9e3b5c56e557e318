#pragma once

#include "wall/commands/WallEnvironment.h"
#include "wall/commands/WallParts.h"
#include "wall/commands/WallSourceNames.h"
#include "wall/paint/WallDrawing.h"
#include "wall/paint/WallScale.h"
#include "wall/paint/WindowTexts.h"

#include <QPoint>
#include <QPointer>
#include <QSize>

#include <optional>

class PreviewFrames;
class QObject;

// The wall drawing of one paint, computed from the session: the current wall's screen group
// becomes the layout's grid, the scale and the output cells follow from the view's size, a
// pending relayout fits the windows to the wall (the layout goes to the device half a second
// later), stale canvas rectangles are rebuilt, and the drawing is computed; the selection it
// shows is stored in the wall. Nothing here shows a message box while painting: a window that
// the fit keeps in its place is reported once, after the paint. UI thread only.
class WallCanvas
{
public:
    // The delay between a relayout and the window layout it sends.
    static constexpr int kRelayoutSendDelayMs = 500;

    // context owns the timers of the delayed sends and reports; it, the parts and the preview
    // (which may be null) must outlive the canvas.
    WallCanvas(const WallParts& parts, const WallEnvironment& environment,
               const PreviewFrames* preview, QObject* context);

    // The drawing of a view whose client area is viewSize, scrolled to scroll (the canvas point
    // at the client's top-left corner), or none when the wall has no grid to draw (no rows,
    // columns or output size) and in the edge-blending kind, which shows the warp grid.
    std::optional<WallDrawing> Prepare(QSize viewSize, QPoint scroll = {});

    // The scale of the last Prepare that drew a wall.
    const std::optional<WallScale>& Scale() const { return m_scale; }

    // Whether the view shows the warp grid of the current fusion channel instead of the wall.
    bool ShowsWarpGrid() const;

private:
    // Step 3 of the paint: the current wall's group as the layout's grid and its output size.
    void TakeCurrentGroup();
    void Relayout(const WallScale& scale);
    void SendLayout();
    WallDrawingContext DrawingContext(QPoint scroll);

    const LanguageText& m_texts;
    const FrameSender& m_sender;
    WallFrames& m_frames;
    const OsdPictureFlags& m_osdFlags;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    const InputSignals& m_inputSignals;
    WallEnvironment m_environment;
    const PreviewFrames* m_preview;
    QPointer<QObject> m_context;
    WallSourceNames m_sources;
    WindowLabels m_labels;
    int m_labelsLanguage = -1;
    std::optional<WallScale> m_scale;
    bool m_layoutSendPending = false;
};
