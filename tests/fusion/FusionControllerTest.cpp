#include "fusion/FusionController.h"

#include "ControllerRig.h"
#include "fusion/warp/WarpEngine.h"

#include <gtest/gtest.h>

#include <optional>

// The pacing reset's route lives with the controller (what it resets: the push test).
TEST(FusionController, ThePacingResetIsTheControllersWhileItLives)
{
    ControllerRig rig;
    std::optional<FusionController> fusion(std::in_place, rig.session.Device().Context(),
                                           rig.session.Device().Link(), FusionDialogs{});
    EXPECT_TRUE(rig.session.Device().Routes().IsRouted(ReplyHandlerId::FusionPacingReset));

    // Gone with it: the reset reaches nothing.
    fusion.reset();
    EXPECT_FALSE(rig.session.Device().Routes().IsRouted(ReplyHandlerId::FusionPacingReset));
    ASSERT_TRUE(rig.Feed("E9 00 0F 00 00 F8 0D 0A"));
    EXPECT_TRUE(rig.Written().empty());
}

// The preview and the grid input reach only a channel in use whose grid exists.
TEST(FusionController, OnlyAChannelInUseWithItsGridIsEdited)
{
    ControllerRig rig;
    FusionController fusion(rig.session.Device().Context(), rig.session.Device().Link(), {});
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
