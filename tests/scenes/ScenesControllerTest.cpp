/*
 * Checks that a live ScenesController holds the routes of three device replies and gives them up
 * when destroyed, with nothing written meanwhile.
 */
#include "scenes/ScenesController.h"

#include "ControllerRig.h"
#include "ScenePartsOf.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ScenesController, TheUserModeAndTaskRepliesGoWithTheController)
{
    ControllerRig rig;
    // The optional lets reset() end the controller while the rig's session lives on to be asked
    // about its routes.
    std::optional<ScenesController> scenes(std::in_place, rig.session.Device().Context(),
                                           ScenePartsOf(rig.stack), SceneFileDialogs{},
                                           PictureUploader{}, &rig.context);
    for (const ReplyHandlerId id :
         {ReplyHandlerId::UserModeSaveResult, ReplyHandlerId::UserModeCallResult,
          ReplyHandlerId::ScheduleTasksReply}) {
        EXPECT_TRUE(rig.session.Device().Routes().IsRouted(id)) << int(id);
    }
    scenes.reset();
    // A route left behind could hand a later reply to a destroyed controller.
    for (const ReplyHandlerId id :
         {ReplyHandlerId::UserModeSaveResult, ReplyHandlerId::UserModeCallResult,
          ReplyHandlerId::ScheduleTasksReply}) {
        EXPECT_FALSE(rig.session.Device().Routes().IsRouted(id)) << int(id);
    }
    EXPECT_TRUE(rig.Written().empty());
}
