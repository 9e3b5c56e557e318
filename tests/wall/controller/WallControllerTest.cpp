/*
 * Checks that the controller handles the device's screen replies only during its own lifetime: a
 * fed frame changes the session's gaps while it exists, and once it is destroyed the reply routes
 * are gone and a similar frame leaves the gaps alone.
 */
#include "wall/controller/WallController.h"

#include "ControllerRig.h"

#include <gtest/gtest.h>

#include <optional>

TEST(WallController, TheScreenRepliesAreTheControllersWhileItLives)
{
    ControllerRig rig;
    const ScreenGaps& gaps = rig.session.Gaps();
    std::optional<WallController> wall(std::in_place, rig.session, rig.stack.screenGaps,
                                       WallEnvironment{}, nullptr, WallController::ReplyDialogs{},
                                       &rig.context);
    // The device's screen gaps: 2 across, 3 down.
    ASSERT_TRUE(rig.Feed("E9 00 14 02 03 02 0D 0A"));
    EXPECT_EQ(gaps.Horizontal(), 2);
    EXPECT_EQ(gaps.Vertical(), 3);

    wall.reset();
    for (const ReplyHandlerId id :
         {ReplyHandlerId::ScreenGapsReply, ReplyHandlerId::WindowStateReply,
          ReplyHandlerId::OutputTimingReply}) {
        EXPECT_FALSE(rig.session.Device().Routes().IsRouted(id)) << int(id);
    }
    // Gaps of 5 differ from the stored 2, so a handler still in place would show.
    ASSERT_TRUE(rig.Feed("E9 00 14 05 05 07 0D 0A"));
    EXPECT_EQ(gaps.Horizontal(), 2);
}
