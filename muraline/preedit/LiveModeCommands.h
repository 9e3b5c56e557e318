#pragma once

#include "core/CommandScope.h"
#include "core/ControllerContext.h"

#include <QTimer>

#include <functional>

class InputSignals;
class InputTypeNames;
class OsdPictureFlags;
class PreeditPane;
class ScreenGaps;
class ViewTimers;
class WallFrames;
class WallState;
struct ConnectionSettings;

// What the live-mode commands ask of the program's widgets.
struct LiveModeHost
{
    std::function<void(bool show)> showPreeditBar;
    std::function<void()> repaintPane;
    std::function<void()> repaintWall;
};

// The parts of the console the live-mode commands work on; each must outlive the commands.
struct LiveModeParts
{
    // The wall's screen-parameter and layout frames and the notice of a closed link.
    WallFrames& frames;
    // The gaps an applied screen is compared with.
    const ScreenGaps& gaps;
    // Whether the OSD is open, which the OSD windows' frame carries.
    const OsdPictureFlags& osdFlags;
    // The device channel's connection, whose echo flag the pane shows.
    const ConnectionSettings& connection;
    WallState& wall;
    const InputTypeNames& inputTypes;
    // The inputs' signal sizes that the pane's windows show.
    const InputSignals& inputSignals;
    ViewTimers& timers;
};

// The live-mode commands of the ribbon: Open Live fills the pre-edit pane from the wall and
// switches the frame to the pre-edit ribbon (the wall's view zoomed to fit, as at Close Live),
// Apply takes the pane's layout and windows back into the wall and sends them, Close Live switches
// back; S1 to S12 give the pane's target window a source. Apply sends the screen parameters (55)
// and starts the screen-group wait (timer 11) only when the screen changed, and then, after the
// device's 6 s, the window layout (66) and 200 ms
// later the OSD windows, each only while the link is open; the waits run on timers, so the
// interface is not blocked. UI thread only.
class LiveModeCommands
{
public:
    static constexpr int ID_OPEN_LIVE = 32750;
    static constexpr int ID_APPLY_PREEDIT = 32751;
    static constexpr int ID_CLOSE_LIVE = 32752;
    static constexpr int kScreenWaitMs = 6000;
    static constexpr int kLayoutPauseMs = 200;

    // Of the controller context the commands use the registry (which they leave when they go),
    // the sender, the device and the texts. The pane and the context (owner of the timers'
    // callbacks) must outlive the commands.
    LiveModeCommands(const ControllerContext& controls, const LiveModeParts& parts,
                     PreeditPane& pane, LiveModeHost host, QObject* context);
    LiveModeCommands(const LiveModeCommands&) = delete;
    LiveModeCommands& operator=(const LiveModeCommands&) = delete;

    void OnOpenLive();
    void OnApplyPreedit();
    void OnCloseLive();
    void OnSourceSelect(int command);

private:
    void Register();
    // The wall's view shows the whole wall while live mode opens and closes.
    void FitWall();
    void SendLayout();
    void SendOsdWindows();

    ControllerContext m_controls;
    WallFrames& m_frames;
    const ScreenGaps& m_gaps;
    const OsdPictureFlags& m_osdFlags;
    const ConnectionSettings& m_connection;
    WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    const InputSignals& m_inputSignals;
    ViewTimers& m_timers;
    PreeditPane& m_pane;
    LiveModeHost m_host;
    QTimer m_layoutTimer;
    QTimer m_osdTimer;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
