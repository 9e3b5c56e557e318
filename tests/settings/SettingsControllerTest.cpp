/*
 * Checks that the device sync command and the route for its answers live exactly as long as the
 * settings controller. SettingsOnRig builds the wall and the scenes on one ControllerRig, then the
 * settings from parts of both. The test dispatches the command through the session's registry,
 * reads what the rig has written, then destroys the settings alone and looks at the registry and
 * the routes again.
 */
#include "settings/SettingsController.h"

#include "../scenes/ScenePartsOf.h"
#include "ControllerRig.h"
#include "SettingsPartsOf.h"
#include "app/NewWindowWiring.h"
#include "fusion/api/FusionChannelReset.h"
#include "osd/api/OsdSendDelay.h"
#include "scenes/ScenesController.h"
#include "wall/controller/WallController.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct StoredDelay : OsdSendDelay
{
    int SendDelay() const override { return value; }
    void SetSendDelay(int milliseconds) override { value = milliseconds; }
    int value = kDefaultMs;
};

struct NoChannels : FusionChannelReset
{
    int CurrentChannel() const override { return 1; }
    bool DeviceOption(int) const override { return false; }
    void StartEveryChannel() override {}
};

// The settings with the wall and the scenes they reach.
struct SettingsOnRig
{
    explicit SettingsOnRig(ControllerRig& rig)
        : wall(rig.session, rig.stack.screenGaps, WallEnvironment{}, nullptr,
               WallController::ReplyDialogs{}, &rig.context),
          scenes(rig.session.Device().Context(), ScenePartsOf(rig.stack), SceneFileDialogs{},
                 PictureUploader{}, &rig.context),
          settings(std::in_place, rig.session.Device().Context(), SettingsPartsOf(rig.stack),
                   SettingsController::Siblings{wall.Canvas(),
                                                wall.Prompt(),
                                                wall.Tours(),
                                                scenes.Scenes(),
                                                scenes.ScreenPower(),
                                                osdDelay,
                                                channels,
                                                NewWindowStepsOf(rig.session),
                                                {}},
                   SettingsEnvironment{}, &rig.context)
    {}

    // Members are built in this order and destroyed in reverse: the settings take parts of the
    // four members above them, so they must stay last.
    WallController wall;
    ScenesController scenes;
    StoredDelay osdDelay;
    NoChannels channels;
    // Optional so that a test can destroy the controller while the wall and the scenes live on.
    std::optional<SettingsController> settings;
};

} // namespace

TEST(SettingsController, SyncAsksTheDeviceForItsStateAndGoesWithTheController)
{
    ControllerRig rig;
    SettingsOnRig parts(rig);
    CommandRegistry& commands = rig.session.Device().Commands();
    ASSERT_TRUE(commands.Dispatch(DeviceSyncCommand::ID_SYNC_DEVICE));
    // The byte before 0D 0A is the sum of those before it: E9 + 01 + 05 + 00 + 00 = EF.
    EXPECT_EQ(rig.Written(), (std::vector<QString>{QStringLiteral("E9 01 05 00 00 EF 0D 0A")}));
    EXPECT_TRUE(rig.session.Device().Routes().IsRouted(ReplyHandlerId::SettingResult));

    parts.settings.reset();
    // A command or route left behind would still lead to the destroyed controller.
    EXPECT_FALSE(commands.IsRegistered(DeviceSyncCommand::ID_SYNC_DEVICE));
    EXPECT_FALSE(rig.session.Device().Routes().IsRouted(ReplyHandlerId::SettingResult));
}
