#pragma once

#include "core/CommandScope.h"
#include "wall/commands/WallEnvironment.h"
#include "wall/commands/WallParts.h"

class ScreenGaps;

// The wall's commands: the screen parameters (32782), the screen groups or grid (32778), the
// screen groups' seam gaps (32720), the output timing read (32815), the output sync source (32817)
// and the screen modes (33090 to 33095), the picture commands that clear the canvas's pictures
// (33246) and send them to the outputs (33248), and the status-bar panes 33260 to 33264. They are
// registered in the session's command registry for the commands' lifetime. UI thread only.
class WallCommands
{
public:
    static constexpr int ID_SCREEN_PARAMETERS = 32782;
    static constexpr int ID_SCREEN_GROUPS = 32778;
    static constexpr int ID_SCREEN_GAP = 32720;
    static constexpr int ID_OUTPUT_TIMING = 32815;
    static constexpr int ID_OUTPUT_SYNC_SOURCE = 32817;
    static constexpr int ID_CLEAR_PICTURES = 33246;
    static constexpr int ID_SEND_OUTPUT_PICTURES = 33248;
    // The function lock that guards the screen parameters.
    static constexpr int kScreenParametersLock = 0;

    // The parts, the screen gaps (the screen-gap dialog sets them) and the environment's objects
    // must outlive the commands.
    WallCommands(const WallParts& parts, ScreenGaps& gaps, const WallEnvironment& environment);

    WallCommands(const WallCommands&) = delete;
    WallCommands& operator=(const WallCommands&) = delete;

    // The screen dialog of the model over the layout; on a change the wall is laid out again and
    // the next paint fits the windows to it, and the device gets the screen parameters.
    void OnScreenParameters();
    // Applies the command's screen mode unless it is the current one; the wall is emptied and the
    // device told the new mode.
    void OnScreenMode(int command);
    // The screen-group dialog of models 101, 102 and 106 to 109, on the group count the count
    // dialog accepted; when it changed the groups or their count, the wall is emptied, the
    // screen parameters sent and timer 11 started. The video walls and the other separation
    // models get the screen layout grid instead.
    void OnScreenGroups();
    // The seam-gap dialog over the wall's screen groups, which sends and stores as it goes.
    void OnScreenGap();

    // Asks the device for the output timing of the current screen group (E9 01 EC, the group from
    // 0, 00) on an open link; its answer opens the timing dialog.
    void OnOutputTiming();
    // The output sync source over the source tree's cards; on OK the choice is kept and, on an
    // open link, sent.
    void OnOutputSyncSource();
    void OnClearPictures();
    void OnSendOutputPictures();

    // The message of a command whose function lock is set.
    void ShowFunctionLocked() const;

    // The output sync source as last chosen or read back from the device.
    SyncSource::Choice& SyncSourceChoice() { return m_syncSource; }

private:
    void Register();
    // The layout's output size from its format and the current wall's screen group.
    void FormatToResolution();
    void ResetScreenGroups();
    void SendScreenParameters();
    void SendScreenMode();
    void EditScreenGrid();
    // Lays the wall out again after a change of its screens: windows and pictures go, the device
    // gets the screen parameters and timer 11 waits for it.
    void RelayOutScreens();

    ControllerContext m_context;
    const LinkStatus& m_linkStatus;
    const UserModeFacts& m_userModes;
    RunningState& m_running;
    const WallTrees& m_trees;
    WallRedraw& m_redraw;
    WallFrames& m_frames;
    const CurrentDevice& m_profile;
    ScreenGaps& m_gaps;
    WallState& m_wall;
    ViewNames& m_names;
    ViewTimers& m_timers;
    WallEnvironment m_environment;
    // The output sync source, kept for the run.
    SyncSource::Choice m_syncSource;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
