/*
 * Feeds device replies through the rig and checks that SourcesController handles them only during
 * its lifetime. Input types and sizes reach the session and the stack while it exists; once it is
 * destroyed its reply routes are gone and the same replies change nothing.
 */
#include "sources/SourcesController.h"

#include "ControllerRig.h"
#include "SourcesPartsOf.h"
#include "sources/api/InputSignals.h"

#include <gtest/gtest.h>

#include <optional>

TEST(SourcesController, TheInputRepliesAreTheControllersWhileItLives)
{
    ControllerRig rig;
    WallSession& session = rig.session;
    // Held in an optional so that the controller can be destroyed in mid-test while the rig lives
    // on.
    std::optional<SourcesController> sources(std::in_place, session.Device().Context(),
                                             SourcesPartsOf(rig.stack), EdidDialogHost{},
                                             InputOptionDialogs{}, InputReplyDialogs{});
    // Input 3 reports type 4 (HDMI), input 5 type 3 (VGA).
    ASSERT_TRUE(rig.Feed("E9 00 02 03 04 F2 0D 0A"));
    ASSERT_TRUE(rig.Feed("E9 00 02 05 03 F3 0D 0A"));
    EXPECT_EQ(rig.session.InputTypes().Names().value(3), QStringLiteral("HDMI"));
    EXPECT_EQ(rig.session.InputTypes().Names().value(5), QStringLiteral("VGA"));
    // The video wall's input 5 reports 1920 x 1080, into the input facts the program holds.
    session.Profile().SetDeviceKind(DeviceKind::VideoWall);
    // The size travels high byte first: 07 80 is 1920 and 04 38 is 1080.
    ASSERT_TRUE(rig.Feed("E9 05 03 07 80 04 38 4C 0D 0A"));
    EXPECT_EQ(rig.stack.inputSignals.SizeAt(5), (SignalSize{1920, 1080}));

    sources.reset();
    for (const ReplyHandlerId id : {ReplyHandlerId::InputTypeReply, ReplyHandlerId::InputSizeReply,
                                    ReplyHandlerId::ProgramListReply}) {
        EXPECT_FALSE(rig.session.Device().Routes().IsRouted(id)) << int(id);
    }
    // This reply would turn input 3 from HDMI into VGA if a handler were left.
    ASSERT_TRUE(rig.Feed("E9 00 02 03 03 F1 0D 0A"));
    EXPECT_EQ(rig.session.InputTypes().Names().value(3), QStringLiteral("HDMI"));
    // Cleared first, since a size left over from above would look like a handled reply.
    rig.stack.inputSignals.SetSizeAt(5, {});
    ASSERT_TRUE(rig.Feed("E9 05 03 07 80 04 38 4C 0D 0A"));
    EXPECT_EQ(rig.stack.inputSignals.SizeAt(5), SignalSize{});
}
