/*
 * Builds the program's wiring on a rig and collects the names of the dialog seams it leaves empty.
 * EmptySeams asks the environments and dialog structs, nested ones included, for their missing
 * seams and puts a label before each name; the test then accepts just the names on its short list
 * of exceptions. What counts is whether a seam is filled, not what it does when called.
 */
#include "ProgramRibbonRig.h"
#include "osd/dialogs/OsdWindows.h"
#include "scenes/dialogs/SceneFileDialogs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every seam of the program's wiring, as "<subsystem>.<struct member>.<seam>", that is left empty.
std::set<std::string> EmptySeams(const ProgramParts& parts, QWidget* view)
{
    const ViewEnvironment session = ConsoleWiring::SessionDialogs(parts);
    const WallEnvironment wall = ConsoleWiring::WallDialogs(parts);
    const SettingsEnvironment settings = ConsoleWiring::SettingsDialogs(parts);
    // A nested struct has a row of its own beside its owner's, so a gap is reported with its full
    // path. A new dialog struct is covered here only once it gets a row.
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
            // Label and seam name make one key: "osd" and "preeditInvoke" give
            // "osd.preeditInvoke", the form in which the test lists its exceptions.
            empty.insert(std::string(where) + '.' + seam);
        }
    }
    return empty;
}

} // namespace

// The program fills every dialog seam of every subsystem: a seam left empty would leave its
// command enabled and silent.
TEST(DialogSeamsTest, TheProgramsWiringFillsEverySeam)
{
    // Filled on the built console by the pre-edit wiring, not by the factory.
    const std::set<std::string> setOnTheConsole = {"osd.preeditInvoke", "fusion.repaintPreview",
                                                   "fusion.showStatus"};
    ProgramRibbonRig rig(0);
    // The parts hold a callback that reads the rig's console, so they must not be used after the
    // rig is gone.
    const ProgramParts parts = rig.Parts();
    for (const std::string& seam : EmptySeams(parts, &rig.Frame())) {
        // A listed seam may be empty but need not be: the test also passes if the wiring fills it.
        EXPECT_TRUE(setOnTheConsole.count(seam) == 1)
            << seam << " is left empty by the program's wiring";
    }
}
