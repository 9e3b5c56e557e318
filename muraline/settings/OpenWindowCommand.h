#pragma once

#include "core/CommandScope.h"
#include "wall/commands/LayerSender.h"

#include <functional>

class DeviceSession;
class QObject;
class WallSession;
class WallCanvas;
class WallState;

// "OpenWin" (32773): opens a window of the selected source on the current wall without drawing
// it: in the first output cell that holds no window, or, in the video-wall and separation kinds,
// cascaded from the window of the current layer, and sends it to the device. Registered in the
// session's command registry for the command's lifetime. UI thread only.
class OpenWindowCommand
{
public:
    static constexpr int ID_OPEN_WINDOW = 32773;
    static constexpr int kOpenWindowCaption = 8;

    // The source-group prompt may be empty (no prompt). The session (the new window's admission,
    // files, sends and redraw), the device session, the wall, the canvas and the context (the
    // owner of the send pauses) must outlive the command.
    OpenWindowCommand(WallSession& session, DeviceSession& device, WallState& wall,
                      const WallCanvas& canvas,
                      std::function<bool(int sourceNumber)> sourceGroupPrompt, QObject* context);

    OpenWindowCommand(const OpenWindowCommand&) = delete;
    OpenWindowCommand& operator=(const OpenWindowCommand&) = delete;

    // The processor kind stops at the wall's window limit; a source the wall cannot show, a
    // window the opening rules refuse, and the edge-blending kind (which has no cells) open
    // nothing. On an open link the device gets the new window's frame (video-wall and separation
    // kinds) or the whole layout; the wall is drawn afresh.
    void OnOpenWindow();

private:
    WallSession& m_session;
    DeviceSession& m_device;
    WallState& m_wall;
    const WallCanvas& m_canvas;
    std::function<bool(int)> m_sourceGroupPrompt;
    LayerSender m_sender;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
