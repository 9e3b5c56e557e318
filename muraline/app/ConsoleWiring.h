#pragma once

#include "fusion/FusionDialogs.h"
#include "maintenance/MaintenanceController.h"
#include "settings/SettingsEnvironment.h"
#include "setup/SetupController.h"
#include "sources/InputOptionCommands.h"
#include "wall/commands/WallEnvironment.h"
#include "wall/session/WallSession.h"

#include <functional>
#include <memory>

class CMainFrame;
class Console;
struct EdidBurnSelection;
class LiveModeCommands;
class MainFrameServices;
class VgaAutoDialogs;

// What the program keeps for the run that the dialogs it wires in reach: the main frame they open
// over, its services, the files of names and states, the one command registry, the VGA dialogs,
// the EDID burn dialog's last choice, and the console once it is built (null before).
struct ProgramParts
{
    CMainFrame& frame;
    MainFrameServices& frameServices;
    const ViewPersistence& persistence;
    CommandRegistry& commands;
    VgaAutoDialogs& vgaDialogs;
    EdidBurnSelection& edidBurnSelection;
    ModelHost models;
    std::function<Console*()> console;
};

// Each subsystem's dialogs, wired in one place: the program's dialogs over the main frame in the
// seams the controllers declare. A seam left empty opens nothing; the wiring test finds those.
namespace ConsoleWiring {

// The session's and its replies' dialogs: the communication and account dialogs, the port map,
// the output timing and the per-input reply dialogs.
ViewEnvironment SessionDialogs(const ProgramParts& parts);
// The wall's dialogs: screens, splicing, windows, EDID, tours, and what the wall reads of the
// frame.
WallEnvironment WallDialogs(const ProgramParts& parts);
// The processor settings' dialogs.
SettingsEnvironment SettingsDialogs(const ProgramParts& parts);
// The maintenance dialogs: the card versions, the busy bar, the temperature monitor and the
// display pane that follows the echo.
MaintenanceDialogs MaintenanceDialogsOver(const ProgramParts& parts);
// The set-up wizard and its window zoom step.
SetupController::SetupDialogs SetupDialogsOver(const ProgramParts& parts);
// The fusion dialogs and the fusion elements of the ribbon: the channel panel's buttons and the
// input-format and test-picture lists.
FusionDialogs FusionDialogsOver(const ProgramParts& parts);
// The per-input option dialogs of the source tree's menu.
InputOptionDialogs SourceOptionDialogs(const ProgramParts& parts);

// Builds the console into console (which parts.console answers from) with every subsystem's
// dialogs as above, attaches its view to the frame and wires the sources, the scenes, the pre-edit
// pane and the trees' clicks. The live-mode commands it returns must go before the console.
std::unique_ptr<LiveModeCommands> BuildConsole(const ProgramParts& parts,
                                               std::unique_ptr<Console>& console);

// The VGA adjustment's dialogs and the positions it keeps in the scene files.
void WireSources(Console& console, const ProgramParts& parts);
// The schedule dialog.
void WireScenes(Console& console, const ProgramParts& parts);
// The pre-edit pane over the console: its dialogs, presets, the OSD invoke of live mode, and the
// live-mode commands, which the program keeps until the console goes.
std::unique_ptr<LiveModeCommands> WirePreedit(Console& console, const ProgramParts& parts,
                                              const WallEnvironment& wall);

} // namespace ConsoleWiring
