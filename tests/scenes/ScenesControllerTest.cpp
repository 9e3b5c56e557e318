#include "scenes/ScenesController.h"

#include "ControllerRig.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ScenesController, TheUserModeAndTaskRepliesGoWithTheController)
{
    ControllerRig rig;
    std::optional<ScenesController> scenes(std::in_place, rig.session, &rig.context,
                                           SceneFileDialogs{}, PictureUploader{});
    for (const ReplyHandlerId id :
         {ReplyHandlerId::UserModeSaveResult, ReplyHandlerId::UserModeCallResult,
          ReplyHandlerId::ScheduleTasksReply}) {
        EXPECT_TRUE(rig.session.Routes().IsRouted(id)) << int(id);
    }
    scenes.reset();
    for (const ReplyHandlerId id :
         {ReplyHandlerId::UserModeSaveResult, ReplyHandlerId::UserModeCallResult,
          ReplyHandlerId::ScheduleTasksReply}) {
        EXPECT_FALSE(rig.session.Routes().IsRouted(id)) << int(id);
    }
    EXPECT_TRUE(rig.Written().empty());
}
