#include "ProgramRibbonRig.h"

#include <gtest/gtest.h>

#include <vector>

// Whatever model the operator takes, no element of the ribbon is enabled unless something runs
// its command: a part's handler in the registry, or the frame's own (looks, About, Exit). An
// element whose command runs is enabled unless its state says otherwise.
TEST(RibbonHandlersTest, NoElementIsEnabledWithoutAHandler)
{
    ProgramRibbonRig rig(0);
    for (const ProgramRibbonRig::Stop& stop : ProgramRibbonRig::Stops()) {
        ASSERT_TRUE(rig.Reach(stop)) << stop.name;
        for (const ProgramRibbonRig::Element& element : rig.Elements()) {
            const bool enabled = element.widget != nullptr ? element.widget->isEnabled()
                                                           : element.action->isEnabled();
            const int command = element.command;
            const bool ownCommand = CMainFrame::HandlesCommand(command);
            const std::optional<CommandState> state =
                ownCommand ? std::nullopt : rig.Registry().State(command);
            const bool handled = ownCommand || rig.Registry().IsRegistered(command);
            EXPECT_EQ(enabled, handled && (!state || state->enabled))
                << stop.name << ": " << element.where << (handled ? "" : " has no handler");
        }
    }
}

// A command whose dialog comes with a later feature is greyed for every model and kind, in the
// registry the frame and the context menus ask, and in every ribbon element that carries it,
// while the program's wiring gives it no dialog.
TEST(RibbonHandlersTest, CommandsAwaitingTheirDialogAreGreyed)
{
    struct Awaiting
    {
        int command;
        const char* what;
    };
    // Every command has its dialog now; one whose dialog comes later goes here.
    const std::vector<Awaiting> awaiting;
    ProgramRibbonRig rig(0);
    // The special-shaped window's dialog is the program's own: its command runs wherever shown.
    const std::optional<CommandState> allotype = rig.Registry().State(32710);
    EXPECT_TRUE(rig.Registry().IsRegistered(32710) && (!allotype || allotype->enabled));
    for (const ProgramRibbonRig::Stop& stop : ProgramRibbonRig::Stops()) {
        ASSERT_TRUE(rig.Reach(stop)) << stop.name;
        const std::vector<ProgramRibbonRig::Element> elements = rig.Elements();
        for (const Awaiting& command : awaiting) {
            const std::optional<CommandState> state = rig.Registry().State(command.command);
            EXPECT_TRUE(state && !state->enabled) << stop.name << ": " << command.what;
            for (const ProgramRibbonRig::Element& element : elements) {
                if (element.command == command.command) {
                    EXPECT_FALSE(element.widget != nullptr ? element.widget->isEnabled()
                                                           : element.action->isEnabled())
                        << stop.name << ": " << element.where;
                }
            }
        }
    }
}
