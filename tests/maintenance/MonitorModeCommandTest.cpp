#include "maintenance/MonitorModeCommand.h"

#include "ChannelRig.h"
#include "FrameTestSupport.h"
#include "RecordingMessageBox.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/channel/DeviceChannel.h"
#include "link/transport/MemoryLink.h"
#include "settings/api/MonitorMode.h"
#include "shell/language/LanguageText.h"

#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The command over a device channel on in-memory links, the network link open; the dialog
// "clicks" the modes of picks while it is open and closes on the last.
class MonitorModeCommandTest : public testing::Test, protected ChannelRig
{
protected:
    // The settings' monitor mode, which the monitoring command stores.
    MonitorMode monitorMode{events};

    MonitorModeCommandTest() : ChannelRig(DeviceKind::Processor, 20, QStringLiteral("/data/M20")) {}

    MonitorModeDialogs Dialogs()
    {
        MonitorModeDialogs dialogs;
        dialogs.mode = [this](int, int mode, const std::function<void(int)>& choose) {
            shown.push_back(mode);
            int last = mode;
            for (const int pick : picks) {
                choose(pick);
                last = pick;
            }
            return last;
        };
        return dialogs;
    }

    std::vector<int> picks;
    std::vector<int> shown;
    MonitorModeCommand command{context, monitorMode, Dialogs()};
};

} // namespace

// Every pick goes out at once; the mode shown at closing is kept, whichever button closed.
TEST_F(MonitorModeCommandTest, EachPickGoesOutAtOnceAndTheLastIsKept)
{
    picks = {2, 3};
    EXPECT_TRUE(commands.Dispatch(MonitorModeCommand::ID_MONITOR_MODE));
    EXPECT_EQ(shown, std::vector<int>{0});
    ASSERT_EQ(network.Writes().size(), 2U);
    EXPECT_EQ(network.Writes()[0], SealedBytes(QStringLiteral("E9 01 07 02 00")));
    EXPECT_EQ(network.Writes()[1], SealedBytes(QStringLiteral("E9 01 07 03 00")));
    EXPECT_EQ(network.Writes()[1], HexBytes(QStringLiteral("E9 01 07 03 00 F4 0D 0A")));
    EXPECT_EQ(monitorMode.Mode(), 3);

    picks.clear();
    EXPECT_TRUE(commands.Dispatch(MonitorModeCommand::ID_MONITOR_MODE));
    EXPECT_EQ(shown.back(), 3);
    EXPECT_EQ(network.Writes().size(), 2U) << "no pick, no frame";
}

// A mode the device lacks is neither sent nor kept, and a stored one (a scene's) opens as mode
// 0; on a closed link a pick says nothing and is kept all the same.
TEST_F(MonitorModeCommandTest, BadModesAreDroppedAndAClosedLinkKeepsThePick)
{
    monitorMode.SetMode(9);
    picks = {4, -1};
    EXPECT_TRUE(commands.Dispatch(MonitorModeCommand::ID_MONITOR_MODE));
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_TRUE(network.Writes().empty());
    EXPECT_EQ(monitorMode.Mode(), 9);

    channel.SetNetLinked(false);
    network.Close();
    RecordingMessageBox boxes;
    picks = {1};
    EXPECT_TRUE(commands.Dispatch(MonitorModeCommand::ID_MONITOR_MODE));
    EXPECT_TRUE(network.Writes().empty());
    EXPECT_TRUE(boxes.TextKeys().empty());
    EXPECT_EQ(monitorMode.Mode(), 1);
}
