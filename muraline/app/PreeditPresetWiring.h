#pragma once

#include "preedit/PreeditPresetCommands.h"

class CMainFrame;
class CommandRegistry;
class CPreeditOutlookPane;

// What the pre-edit presets open and read of the program: the user-mode number dialogs, the
// rename dialog, the OSD label picture writer, the selected item of the pre-edit OSD tree and the
// preset tree. The frame and the pane must outlive it.
PresetHost PresetHostOf(CMainFrame& frame, CPreeditOutlookPane& pane);

// Registers Open (32755) and Save (32756) of the live-mode presets, enabled while live mode is
// open, and loads the preset of a double-clicked item of the preset tree. The frame and the pane
// must outlive the registry's use of them.
void ConnectPresetCommands(CommandRegistry& registry, CMainFrame& frame, CPreeditOutlookPane& pane);
