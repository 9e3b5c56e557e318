#include "fusion/FusionController.h"

#include "ControllerRig.h"
#include "FusionTestLinks.h"
#include "fusion/warp/WarpEngine.h"

#include <gtest/gtest.h>

#include <optional>

// Each map transfer counts; the device's pacing reset starts the count again.
TEST(FusionController, ThePacingResetIsTheControllersWhileItLives)
{
    ControllerRig rig;
    FusionTestLinks links(rig.session.Device(), &rig.context);
    WarpEngine warp;
    ASSERT_TRUE(warp.CreateGrid(0));
    warp.ResetChannel(0);
    std::optional<FusionController> fusion(std::in_place, rig.session.Device().Context(),
                                           links.Links(), FusionDialogs{});
    ASSERT_TRUE(fusion->SendFusionMap(0));
    ASSERT_TRUE(fusion->SendFusionMap(0));
    EXPECT_EQ(fusion->MapSendCount(), 2);
    ASSERT_TRUE(rig.Feed("E9 00 0F 00 00 F8 0D 0A"));
    EXPECT_EQ(fusion->MapSendCount(), 0);

    fusion.reset();
    warp.DeleteGrid(0);
    EXPECT_FALSE(rig.session.Device().Routes().IsRouted(ReplyHandlerId::FusionPacingReset));
    const std::size_t written = rig.Written().size();
    ASSERT_TRUE(rig.Feed("E9 00 0F 00 00 F8 0D 0A"));
    EXPECT_EQ(rig.Written().size(), written);
}

// The preview and the grid input reach only a channel in use whose grid exists.
TEST(FusionController, OnlyAChannelInUseWithItsGridIsEdited)
{
    ControllerRig rig;
    FusionTestLinks links(rig.session.Device(), &rig.context);
    FusionController fusion(rig.session.Device().Context(), links.Links(), {});
    WarpEngine warp;
    ASSERT_TRUE(warp.CreateGrid(0));
    ASSERT_TRUE(warp.CreateGrid(2));
    struct Case
    {
        int current;
        std::optional<int> edited;
    };
    // Two channels in use: channel 3 has a grid but lies beyond the count.
    for (const Case c : {Case{1, 0}, Case{2, std::nullopt}, Case{3, std::nullopt},
                         Case{0, std::nullopt}, Case{17, std::nullopt}}) {
        fusion.SetCurrentChannel(c.current);
        EXPECT_EQ(fusion.EditedChannel(), c.edited) << c.current;
    }
    warp.DeleteGrid(0);
    fusion.SetCurrentChannel(1);
    EXPECT_EQ(fusion.EditedChannel(), std::nullopt);
    warp.DeleteGrid(2);

    fusion.SetCurrentChannel(2);
    const FusionSettings settings = fusion.DialogSettings();
    EXPECT_EQ(settings.currentChannel, 2);
    EXPECT_EQ(settings.channelCount, 2);
    EXPECT_EQ(settings.language, rig.session.Device().Texts().Language());
}
