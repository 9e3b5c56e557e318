#include "ProgramRibbonRig.h"
#include "fusion/FusionController.h"

#include <gtest/gtest.h>

namespace {

// The commands of the channel panel's elements, in order.
std::vector<int> ChannelPanel(CMainFrame& frame)
{
    std::vector<int> commands;
    for (const RibbonPanel::Element& element :
         frame.RibbonBar()->Category(8)->Panel(2)->Elements()) {
        commands.push_back(element.command);
    }
    return commands;
}

} // namespace

// In the edge-blending kind the channel panel holds Delete, Add and one button per channel; each
// channel's menu holds its Close and Property items, enabled for the current channel only.
TEST(FusionChannelPanel, FollowsTheChannelsAddedAndDeleted)
{
    ProgramRibbonRig rig(0);
    ASSERT_TRUE(rig.Registry().Dispatch(WallSession::ID_SWITCH_EDGE_BLENDING));
    EXPECT_EQ(ChannelPanel(rig.Frame()), (std::vector<int>{35599, 35600, 35601, 35602}));
    ASSERT_TRUE(rig.Registry().Dispatch(FusionController::ID_FUSION_CHANNEL_ADD));
    ASSERT_TRUE(rig.Registry().Dispatch(FusionController::ID_FUSION_CHANNEL_ADD));
    EXPECT_EQ(ChannelPanel(rig.Frame()),
              (std::vector<int>{35599, 35600, 35601, 35602, 35603, 35604}));
    auto* fourth =
        qobject_cast<RibbonButton*>(rig.Frame().RibbonBar()->FindByCommand(35604, false));
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->text(), QLatin1String("4"));
    ASSERT_NE(fourth->MenuAction(35683), nullptr);
    ASSERT_NE(fourth->MenuAction(32968), nullptr);
    EXPECT_EQ(fourth->MenuAction(35683)->text(), QLatin1String("Close"));
    EXPECT_EQ(fourth->MenuAction(32968)->text(), QLatin1String("Property"));
    EXPECT_FALSE(fourth->MenuAction(32968)->isEnabled());
    ASSERT_TRUE(rig.Registry().Dispatch(35604));
    EXPECT_TRUE(fourth->isChecked());
    EXPECT_TRUE(fourth->MenuAction(32968)->isEnabled());

    ASSERT_TRUE(rig.Registry().Dispatch(FusionController::ID_FUSION_CHANNEL_DELETE));
    EXPECT_EQ(ChannelPanel(rig.Frame()), (std::vector<int>{35599, 35600, 35601, 35602, 35603}));
    auto* third = qobject_cast<RibbonButton*>(rig.Frame().RibbonBar()->FindByCommand(35603, false));
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->isChecked());
}
