#include "fusion/FusionController.h"

#include "ControllerRig.h"

#include <gtest/gtest.h>

#include <optional>

TEST(FusionController, ThePacingResetIsTheControllersWhileItLives)
{
    ControllerRig rig;
    DeviceStateMirror& state = rig.session.Device().Link().m_state;
    std::optional<FusionController> fusion(std::in_place, rig.session.Device().Context(), state);
    state.m_fusionMapSendCount = 7;
    ASSERT_TRUE(rig.Feed("E9 00 0F 00 00 F8 0D 0A"));
    EXPECT_EQ(state.m_fusionMapSendCount, 0);

    fusion.reset();
    EXPECT_FALSE(rig.session.Device().Routes().IsRouted(ReplyHandlerId::FusionPacingReset));
    state.m_fusionMapSendCount = 7;
    ASSERT_TRUE(rig.Feed("E9 00 0F 00 00 F8 0D 0A"));
    EXPECT_EQ(state.m_fusionMapSendCount, 7);
    EXPECT_TRUE(rig.Written().empty());
}
