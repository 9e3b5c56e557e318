/*
 * Builds the console from the program's dialogs and ties it to the main frame: the console comes
 * first, because the sources, scenes, view and pre-edit wiring all work on the finished object.
 */
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "app/MainFrameServices.h"
#include "app/TreeClickWiring.h"
#include "preedit/LiveModeCommands.h"
#include "shell/frame/CMainFrame.h"
#include "wall/view/CMURALINEView.h"

std::unique_ptr<LiveModeCommands> ConsoleWiring::BuildConsole(const ProgramParts& parts,
                                                              std::unique_ptr<Console>& console)
{
    // Kept in a local because it is used twice: the console is built with it, and the pre-edit
    // pane is wired with the same dialogs.
    const WallEnvironment wall = WallDialogs(parts);
    console = std::make_unique<Console>(SessionDialogs(parts), wall, SettingsDialogs(parts),
                                        SourceOptionDialogs(parts), MaintenanceDialogsOver(parts),
                                        SetupDialogsOver(parts), FusionDialogsOver(parts));
    WireSources(*console, parts);
    WireScenes(*console, parts);
    parts.frame.AttachView(&console->View());
    // The display pane paints the preview's pictures where they lie, as the view does.
    console->Preview().SetPicturePane(&parts.frameServices);
    std::unique_ptr<LiveModeCommands> liveMode = WirePreedit(*console, parts, wall);
    ConnectTreeClicks(parts.frame);
    return liveMode;
}
