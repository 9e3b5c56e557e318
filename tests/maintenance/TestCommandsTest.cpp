#include "ChannelMaintenanceLink.h"
#include "ChannelRig.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/channel/DeviceChannel.h"
#include "link/session/DeviceConnector.h"
#include "link/transport/MemoryLink.h"
#include "maintenance/MaintenanceController.h"
#include "profile/ViewTimers.h"
#include "settings/api/MonitorMode.h"
#include "shell/language/LanguageText.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A short frame as the device takes it: head, unit, command, two data bytes, the low byte of
// their sum, CR LF.
QByteArray ShortFrame(std::uint8_t command)
{
    const std::uint8_t bytes[] = {0xE9, 0x01, command, 0x00, 0x00};
    QByteArray frame(reinterpret_cast<const char*>(bytes), sizeof bytes);
    int sum = 0;
    for (const std::uint8_t byte : bytes) {
        sum += byte;
    }
    return frame + char(sum & 0xFF) + "\r\n";
}

// One output card of the self-test: kind 1, signals 3, 4, 5, memory and video passed.
const char* const kDeviceTestReply = "EA 01 FD 00 14 01 00 00 01 03 04 05 00 00 00 01 01 0C 0D 0A";

// The maintenance controller on a device channel over in-memory links, both open, the network's
// sends on, in simplified Chinese; its test dialogs and the Disconnect command record their calls.
class TestCommandsTest : public testing::Test, protected ChannelRig
{
protected:
    // The settings' monitor mode, which the monitoring command stores.
    MonitorMode monitorMode{events};

    TestCommandsTest() : ChannelRig(DeviceKind::Processor, 105, QStringLiteral("/data/M105"))
    {
        EXPECT_FALSE(serial.Open(SerialLinkSettings{}, channel.OwnerOf(&window, {})));
        texts.SetLanguage(LanguageText::kSimplifiedChinese, &window);
        commands.Register(DeviceConnector::ID_DISCONNECT, [this](int) { ++disconnects; });
        MaintenanceDialogs dialogs;
        dialogs.deviceTest = [this](int, ModelCode model, const DeviceTestRecord& record) {
            selfTests.push_back({model, record.cardCount});
        };
        dialogs.tests.testWindow = [this](int language) {
            testWindows.push_back(language);
        };
        dialogs.tests.testSystem = [this](int language) {
            rigRuns.push_back(language);
            return rigOpenedPort;
        };
        controller = std::make_unique<MaintenanceController>(
            context, MaintenanceLinkOf(channel), timers, monitorMode, std::move(dialogs));
    }

    void Feed(const char* hex) { network.Feed(HexBytes(QLatin1String(hex))); }

    bool rigOpenedPort = false;
    int disconnects = 0;
    std::vector<std::array<int, 2>> selfTests;
    std::vector<int> testWindows;
    std::vector<int> rigRuns;
    std::unique_ptr<MaintenanceController> controller;
};

} // namespace

TEST_F(TestCommandsTest, AllThreeAreEnabledUnderTheTestCaption)
{
    for (const int id : {TestCommands::ID_TEST_SYSTEM, TestCommands::ID_TEST_DIALOG,
                         TestCommands::ID_DEVICE_TEST}) {
        const std::optional<CommandState> state = commands.State(id);
        ASSERT_TRUE(state.has_value()) << id;
        EXPECT_TRUE(state->enabled) << id;
        EXPECT_EQ(state->caption.value_or(QString()), texts.Caption(9)) << id;
    }
    controller.reset();
    EXPECT_FALSE(commands.Dispatch(TestCommands::ID_DEVICE_TEST));
    EXPECT_TRUE(network.Writes().empty());
}

// The device test asks for the self-test, and its reply opens the self-test dialog once; a reply
// that nobody asked for opens nothing, and a closed link sends nothing and notes nothing.
TEST_F(TestCommandsTest, DeviceTestAsksForTheSelfTestWhoseReplyOpensItsDialog)
{
    RecordingMessageBox boxes;
    Feed(kDeviceTestReply);
    EXPECT_TRUE(commands.Dispatch(TestCommands::ID_DEVICE_TEST));
    ASSERT_EQ(network.Writes().size(), 1u);
    EXPECT_EQ(network.Writes()[0], HexBytes(QStringLiteral("E9 01 FD 00 00 E7 0D 0A")));
    EXPECT_EQ(network.Writes()[0], ShortFrame(0xFD));
    Feed(kDeviceTestReply);
    Feed(kDeviceTestReply);
    ASSERT_TRUE(SpinEventLoop([&] { return !selfTests.empty(); }));
    EXPECT_EQ(selfTests, (std::vector<std::array<int, 2>>{{105, 1}}));

    channel.SetNetLinked(false);
    network.Close();
    EXPECT_TRUE(commands.Dispatch(TestCommands::ID_DEVICE_TEST));
    EXPECT_EQ(network.Writes().size(), 1u);
    EXPECT_FALSE(channel.Routes().Pending().Take(ReplyHandlerId::DeviceTestReply));
}

TEST_F(TestCommandsTest, TestWindowOpensInTheConsolesLanguage)
{
    EXPECT_TRUE(commands.Dispatch(TestCommands::ID_TEST_DIALOG));
    EXPECT_EQ(testWindows, std::vector<int>{LanguageText::kSimplifiedChinese});
    EXPECT_TRUE(network.Writes().empty());
}

// The rig opens only after the operator confirms; a rig that opened its own port lets the
// console's serial link go (through Disconnect), and only when that link is open.
struct RigCase
{
    const char* name;
    int answer;
    bool rigOpensPort;
    bool serialOpen;
    int rigRuns;
    int disconnects;
};

class TestSystemTest : public TestCommandsTest, public testing::WithParamInterface<RigCase>
{};

TEST_P(TestSystemTest, ConfirmsThenRunsTheRigAndLetsTheSerialLinkGoAfterIt)
{
    const RigCase& c = GetParam();
    RecordingMessageBox boxes(c.answer);
    rigOpenedPort = c.rigOpensPort;
    if (!c.serialOpen) {
        serial.Close();
    }
    EXPECT_TRUE(commands.Dispatch(TestCommands::ID_TEST_SYSTEM));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].textKey, QLatin1String("TestSystemText"));
    EXPECT_EQ(boxes.Requests()[0].type,
              MessageBoxSeam::MB_ICONINFORMATION | MessageBoxSeam::MB_OKCANCEL);
    EXPECT_EQ(int(rigRuns.size()), c.rigRuns);
    EXPECT_EQ(disconnects, c.disconnects);
    EXPECT_TRUE(network.IsOpen());
    EXPECT_TRUE(network.Writes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestSystemTest,
    testing::Values(RigCase{"Cancelled", MessageBoxSeam::IDCANCEL, true, true, 0, 0},
                    RigCase{"PortOpenedOverSerialLink", MessageBoxSeam::IDOK, true, true, 1, 1},
                    RigCase{"NoPortOpened", MessageBoxSeam::IDOK, false, true, 1, 0},
                    RigCase{"NetworkLinkOnly", MessageBoxSeam::IDOK, true, false, 1, 0}),
    [](const testing::TestParamInfo<RigCase>& row) { return std::string(row.param.name); });
