#include "ProgramRibbonRig.h"
#include "osd/dialogs/OsdWindows.h"
#include "scenes/dialogs/SceneFileDialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Every seam of the program's wiring, as "<subsystem>.<struct member>.<seam>", that is left empty.
std::set<std::string> EmptySeams(const ProgramParts& parts, QWidget* view)
{
    const ViewEnvironment session = ConsoleWiring::SessionDialogs(parts);
    const WallEnvironment wall = ConsoleWiring::WallDialogs(parts);
    const SettingsEnvironment settings = ConsoleWiring::SettingsDialogs(parts);
    const struct
    {
        const char* where;
        std::vector<const char*> missing;
    } structs[] = {
        {"session", session.MissingSeams()},
        {"session.inputDialogs", session.inputDialogs.MissingSeams()},
        {"session.setupDialogs", session.setupDialogs.MissingSeams()},
        {"wall", wall.MissingSeams()},
        {"wall.spliceDialogs", wall.spliceDialogs.MissingSeams()},
        {"wall.edidDialogs", wall.edidDialogs.MissingSeams()},
        {"wall.windowDialogs", wall.windowDialogs.MissingSeams()},
        {"wall.tourDialogs", wall.tourDialogs.MissingSeams()},
        {"settings", settings.MissingSeams()},
        {"settings.inputDialogs", settings.inputDialogs.MissingSeams()},
        {"settings.preedit", settings.preedit.MissingSeams()},
        {"settings.screenPower", settings.screenPower.MissingSeams()},
        {"settings.playback", settings.playback.MissingSeams()},
        {"settings.products", settings.products.MissingSeams()},
        {"settings.delays", settings.delays.MissingSeams()},
        {"settings.audioSync", settings.audioSync.MissingSeams()},
        {"settings.colour", settings.colour.MissingSeams()},
        {"maintenance", ConsoleWiring::MaintenanceDialogsOver(parts).MissingSeams()},
        {"setup", ConsoleWiring::SetupDialogsOver(parts).MissingSeams()},
        {"sources.options", ConsoleWiring::SourceOptionDialogs(parts).MissingSeams()},
        {"osd", MakeOsdWindows(view).MissingSeams()},
        {"scenes.files", MakeSceneFileDialogs(view).MissingSeams()},
        {"fusion", ConsoleWiring::FusionDialogsOver(parts).MissingSeams()},
    };
    std::set<std::string> empty;
    for (const auto& [where, missing] : structs) {
        for (const char* seam : missing) {
            empty.insert(std::string(where) + '.' + seam);
        }
    }
    return empty;
}

} // namespace

// The program fills every dialog seam of every subsystem, except those whose dialog comes with a
// feature still to be built; their commands stay greyed until then. This list may only shrink: a
// seam filled must leave it, and a seam emptied fails the test.
TEST(DialogSeamsTest, TheProgramsWiringFillsEverySeam)
{
    // Every dialog seam is filled now; one whose dialog comes later goes here.
    const std::map<std::string, std::string> waiting;
    // Filled on the built console by the pre-edit wiring, not by the factory.
    const std::set<std::string> setOnTheConsole = {"osd.preeditInvoke", "fusion.repaintPreview",
                                                   "fusion.showStatus"};
    ProgramRibbonRig rig(0);
    const ProgramParts parts = rig.Parts();
    const std::set<std::string> empty = EmptySeams(parts, &rig.Frame());
    for (const std::string& seam : empty) {
        EXPECT_TRUE(waiting.count(seam) == 1 || setOnTheConsole.count(seam) == 1)
            << seam << " is left empty by the program's wiring";
    }
    for (const auto& [seam, what] : waiting) {
        EXPECT_TRUE(empty.count(seam) == 1)
            << seam << " (" << what << ") is filled now: take it off the waiting list";
    }
}
