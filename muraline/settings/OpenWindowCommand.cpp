/*
 * Places a window for the selected source without any drawing, adds it to the wall and tells the
 * device. The handler first needs a source and a canvas scale, then a placement, from which the
 * injected steps make the record and the window; a failure at any of these stages ends the command
 * before a frame is sent. A send that fails takes the window off the wall again. The layer counter
 * and selected layer live in the shared wall state, so they have to follow the window list.
 */
#include "settings/OpenWindowCommand.h"

#include "core/CurrentDevice.h"
#include "settings/OpenWindowPlacement.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallNameFiles.h"
#include "wall/api/WallRedraw.h"
#include "wall/commands/WallCanvas.h"
#include "wall/edit/CanvasFrame.h"
#include "wall/model/ViewPersistence.h"
#include "wall/model/WallState.h"

#include <memory>

OpenWindowCommand::OpenWindowCommand(const ControllerContext& context, const SettingsParts& parts,
                                     const WallCanvas& canvas, NewWindowSteps steps,
                                     std::function<bool(int)> sourceGroupPrompt, QObject* parent)
    : m_texts(context.texts), m_device(context.device), m_wall(parts.wall), m_redraw(parts.redraw),
      m_frames(parts.frames), m_nameFiles(parts.nameFiles), m_canvas(canvas),
      m_steps(std::move(steps)), m_sourceGroupPrompt(std::move(sourceGroupPrompt)),
      m_sender(LayerSendOf(context, parts), parent), m_commands(context.commands)
{
    m_commands.Add(
        ID_OPEN_WINDOW, [this](int) { OnOpenWindow(); },
        [this](int) { return CaptionedState(m_texts.Caption(kOpenWindowCaption)); });
    m_commands.NotifyStateChanged();
}

void OpenWindowCommand::OnOpenWindow()
{
    const std::optional<SourceRef> source = m_steps.admitSelectedSource(m_sourceGroupPrompt);
    WallState& wall = m_wall;
    const std::optional<WallScale>& scale = m_canvas.Scale();
    if (!source || !scale) {
        return;
    }
    ScreenLayout& layout = wall.m_screenLayout;
    layout.previousWall = layout.currentWall;
    const DeviceKind kind = m_device.Kind();
    const CanvasFrame frame = CanvasFrame::Of(layout, *scale);
    const WindowList& windows = *wall.m_pWindowList;

    std::optional<WindowPlacement> placement;
    // The free cell is worked out first and stays in force when no window can anchor a cascade.
    // Edge blending gets neither, so its placement stays empty and the check below ends the
    // command.
    if (kind != DeviceKind::EdgeBlending) {
        placement = OpenWindowPlacement::FirstFreeCell(layout, frame, windows, layout.currentWall);
    }
    const CRectangle* anchor = nullptr;
    if ((kind == DeviceKind::VideoWall || kind == DeviceKind::Separation) && !windows.IsEmpty()) {
        anchor =
            OpenWindowPlacement::CascadeAnchor(windows, wall.m_selectedLayer, layout.currentWall);
        if (anchor != nullptr) {
            placement = OpenWindowPlacement::Cascade(anchor->GetWallRect(), frame);
        }
    }
    // A cell whose width or height comes out as 0 has no area. Leaving here, before the window is
    // added, means there is nothing to undo.
    if (!placement || placement->wallRect.Width() <= 0 || placement->wallRect.Height() <= 0) {
        return;
    }

    WindowRecord record =
        m_steps.freshRecord(*source, placement->wallRect, placement->canvasRect, scale->Area());
    // In the video-wall kind only the position follows from the anchor; the separation kind takes
    // its attributes too, name included.
    const bool copies = kind == DeviceKind::Separation && anchor != nullptr;
    if (copies) {
        // The cascaded window shows the new source with the look of the one it follows.
        record.attributes = anchor->GetAttributes();
        // The copied attributes carry the anchor's saved rectangle, so the new window's own
        // replaces it.
        record.attributes.savedWallRect = record.wallRect;
    }
    CRectangle* window = m_steps.add(std::make_unique<CRectangle>(record));
    if (window == nullptr) {
        return;
    }
    if (copies) {
        if (const ViewPersistence* names = m_nameFiles.Persistence()) {
            names->SetWindowName(m_nameFiles.FileContext(), 0, window->GetWindowNumber(),
                                 record.attributes.name);
        }
    }
    // The window stays on the wall with the link closed, as a drawn one does.
    if (m_frames.LinkOpenOrSayWhy()) {
        // The frame of a window just made carries no modify command.
        m_redraw.SetWindowModify(false);
        const bool sent = kind == DeviceKind::VideoWall || kind == DeviceKind::Separation
                              ? m_sender.SendWindow(window)
                              : m_sender.SendLayout(0);
        // Switched back on before the result is looked at, so a failed send leaves the flag on as
        // well.
        m_redraw.SetWindowModify(true);
        if (!sent) {
            // The device cannot be told of the window: it does not stay on the wall either.
            wall.RemoveWindow(wall.m_pWindowList->IndexOf(window));
            // With the counter at 5 it drops to 4 and layer 4 becomes the selected one, which is
            // where the next cascade looks for its anchor.
            --wall.m_layerCounter;
            wall.m_selectedLayer = wall.m_layerCounter;
        }
    }
    m_redraw.OnInitialUpdate();
}
