#include "ProgramRibbonRig.h"

#include <gtest/gtest.h>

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

// The special-shaped window's dialog is the program's own: its command runs wherever shown.
TEST(RibbonHandlersTest, TheSpecialShapedWindowRunsWhereverShown)
{
    ProgramRibbonRig rig(0);
    const std::optional<CommandState> allotype = rig.Registry().State(32710);
    EXPECT_TRUE(rig.Registry().IsRegistered(32710) && (!allotype || allotype->enabled));
}
