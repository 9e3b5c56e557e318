#pragma once

#include "core/CommandScope.h"
#include "wall/commands/SpliceDialogHost.h"
#include "wall/commands/WallParts.h"

// The view's splice commands: "Splice" (32774) edits the monitors of screen groups 1 to 4 and
// "Multi-Splice" (32700) the device's multi-splice mode, whose choice the session keeps for the
// run. They are registered in the session's command registry for the commands' lifetime. UI
// thread only.
class SpliceCommands
{
public:
    static constexpr int ID_SPLICE = 32774;
    static constexpr int ID_MULTI_SPLICE = 32700;

    // The parts must outlive the commands.
    SpliceCommands(const WallParts& parts, SpliceDialogHost dialogs);

    SpliceCommands(const SpliceCommands&) = delete;
    SpliceCommands& operator=(const SpliceCommands&) = delete;

    // The splice dialog over groups 1 to 4 on the current group's tab. A re-gridded group's
    // windows go only with the operator's consent; the wall is drawn afresh when the tab shown
    // at OK is the current group's. Nothing is sent.
    void OnSpliceConfig();
    // The multi-splice dialog over the kept choice; on OK the dialog has told the device and the
    // choice is kept.
    void OnMultiSplice();

private:
    const LanguageText& m_texts;
    const FrameSender& m_sender;
    const CurrentDevice& m_profile;
    WallRedraw& m_redraw;
    RunningState& m_running;
    WallState& m_wall;
    SpliceDialogHost m_dialogs;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
