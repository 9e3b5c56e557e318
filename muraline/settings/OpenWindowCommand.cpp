#include "settings/OpenWindowCommand.h"

#include "profile/DeviceSession.h"
#include "settings/OpenWindowPlacement.h"
#include "wall/commands/NewWindow.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallParts.h"
#include "wall/edit/CanvasFrame.h"
#include "wall/session/WallSession.h"

#include <memory>

OpenWindowCommand::OpenWindowCommand(WallSession& session, DeviceSession& device, WallState& wall,
                                     const WallCanvas& canvas,
                                     std::function<bool(int)> sourceGroupPrompt, QObject* context)
    : m_session(session), m_device(device), m_wall(wall), m_canvas(canvas),
      m_sourceGroupPrompt(std::move(sourceGroupPrompt)),
      m_sender(LayerSendPartsOf(session), context), m_commands(device.Commands())
{
    m_commands.Add(
        ID_OPEN_WINDOW, [this](int) { OnOpenWindow(); },
        [this](int) { return CaptionedState(m_device.Texts().Caption(kOpenWindowCaption)); });
    m_commands.NotifyStateChanged();
}

void OpenWindowCommand::OnOpenWindow()
{
    const std::optional<SourceRef> source =
        NewWindow::AdmitSelectedSource(m_session, m_sourceGroupPrompt);
    WallState& wall = m_wall;
    const std::optional<WallScale>& scale = m_canvas.Scale();
    if (!source || !scale) {
        return;
    }
    ScreenLayout& layout = wall.m_screenLayout;
    layout.previousWall = layout.currentWall;
    const DeviceKind kind = m_session.Profile().Kind();
    const CanvasFrame frame = CanvasFrame::Of(layout, *scale);
    const WindowList& windows = *wall.m_pWindowList;

    std::optional<WindowPlacement> placement;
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
    if (!placement || placement->wallRect.Width() <= 0 || placement->wallRect.Height() <= 0) {
        return;
    }

    WindowRecord record = NewWindow::FreshRecord(m_session, *source, placement->wallRect,
                                                 placement->canvasRect, scale->Area());
    const bool copies = kind == DeviceKind::Separation && anchor != nullptr;
    if (copies) {
        // The cascaded window shows the new source with the look of the one it follows.
        record.attributes = anchor->GetAttributes();
        record.attributes.savedWallRect = record.wallRect;
    }
    CRectangle* window = NewWindow::Add(m_session, std::make_unique<CRectangle>(record));
    if (window == nullptr) {
        return;
    }
    if (copies) {
        if (const ViewPersistence* names = m_session.Persistence()) {
            names->SetWindowName(m_session.FileContext(), 0, window->GetWindowNumber(),
                                 record.attributes.name);
        }
    }
    // The window stays on the wall with the link closed, as a drawn one does.
    if (m_session.LinkOpenOrSayWhy()) {
        // The frame of a window just made carries no modify command.
        m_session.SetWindowModify(false);
        const bool sent = kind == DeviceKind::VideoWall || kind == DeviceKind::Separation
                              ? m_sender.SendWindow(window)
                              : m_sender.SendLayout(0);
        m_session.SetWindowModify(true);
        if (!sent) {
            // The device cannot be told of the window: it does not stay on the wall either.
            wall.RemoveWindow(wall.m_pWindowList->IndexOf(window));
            --wall.m_layerCounter;
            wall.m_selectedLayer = wall.m_layerCounter;
        }
    }
    m_session.OnInitialUpdate();
}
