#pragma once

#include "core/CommandScope.h"
#include "settings/NewWindowSteps.h"
#include "wall/commands/LayerSender.h"

#include <functional>

class CurrentDevice;
class LanguageText;
class QObject;
class WallCanvas;
class WallFrames;
class WallNameFiles;
class WallRedraw;
class WallState;
struct ControllerContext;
struct SettingsParts;

// "OpenWin" (32773): opens a window of the selected source on the current wall without drawing
// it: in the first output cell that holds no window, or, in the video-wall and separation kinds,
// cascaded from the window of the current layer, and sends it to the device. Registered in the
// session's command registry for the command's lifetime. UI thread only.
class OpenWindowCommand
{
public:
    static constexpr int ID_OPEN_WINDOW = 32773;
    static constexpr int kOpenWindowCaption = 8;

    // The source-group prompt may be empty (no prompt). What the context and the parts point to,
    // the canvas and the parent (the owner of the send pauses) must outlive the command.
    OpenWindowCommand(const ControllerContext& context, const SettingsParts& parts,
                      const WallCanvas& canvas, NewWindowSteps steps,
                      std::function<bool(int sourceNumber)> sourceGroupPrompt, QObject* parent);

    OpenWindowCommand(const OpenWindowCommand&) = delete;
    OpenWindowCommand& operator=(const OpenWindowCommand&) = delete;

    // The processor kind stops at the wall's window limit; a source the wall cannot show, a
    // window the opening rules refuse, and the edge-blending kind (which has no cells) open
    // nothing. On an open link the device gets the new window's frame (video-wall and separation
    // kinds) or the whole layout; the wall is drawn afresh.
    void OnOpenWindow();

private:
    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    WallState& m_wall;
    WallRedraw& m_redraw;
    WallFrames& m_frames;
    const WallNameFiles& m_nameFiles;
    const WallCanvas& m_canvas;
    NewWindowSteps m_steps;
    std::function<bool(int)> m_sourceGroupPrompt;
    LayerSender m_sender;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
