#include "maintenance/TemperatureCommands.h"

#include "ChannelMaintenanceLink.h"
#include "ChannelRig.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/channel/DeviceChannel.h"
#include "link/transport/MemoryLink.h"
#include "maintenance/EchoConfigCommand.h"
#include "maintenance/MaintenanceController.h"
#include "profile/ViewTimers.h"
#include "settings/api/MonitorMode.h"
#include "shell/language/LanguageText.h"

#include <QObject>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The bytes given, then their checksum (the low byte of their sum) and 0D 0A.
QByteArray Sealed(const char* hex)
{
    QByteArray bytes = HexBytes(QLatin1String(hex));
    unsigned sum = 0;
    for (const char byte : bytes) {
        sum += std::uint8_t(byte);
    }
    return bytes.append(char(sum & 0xFF)).append("\r\n", 2);
}

// The temperature request: E9 01 FE 00 00, sealed by the test's own sum.
const QByteArray kRequest = Sealed("E9 01 FE 00 00");
// Two cards: an output card at 75.0 degrees (01 02 EE) and a monitor card at 60.0 (02 02 58).
const char* const kTwoCards = "EA 01 FE 00 0F 02 01 02 EE 02 02 58";

// The maintenance controller on a device channel over in-memory links, its network link open;
// the monitor's dialog runs the test's steps while it is "modal".
class TemperatureCommandsTest : public testing::Test, protected ChannelRig
{
protected:
    // The settings' monitor mode, which the monitoring command stores.
    MonitorMode monitorMode{events};

    TemperatureCommandsTest() : ChannelRig(DeviceKind::Processor, 9, QStringLiteral("/data/M9"))
    {
        MaintenanceDialogs dialogs;
        dialogs.temperature.monitor = [this](TemperatureMonitor& shown, int language) {
            EXPECT_TRUE(shown.IsOpen());
            opened = &shown;
            languages.push_back(language);
            if (whileOpen) {
                whileOpen(shown);
            }
        };
        dialogs.temperature.showEcho = [this](bool on) {
            echoes.push_back(on);
            return on && paneShows;
        };
        dialogs.temperature.showStatus = [this](const QString& text) {
            statuses.push_back(text);
        };
        dialogs.echo.address = [this](int language) {
            languages.push_back(language);
            return echoAddress ? echoAddress() : std::nullopt;
        };
        controller = std::make_unique<MaintenanceController>(context, MaintenanceLinkOf(channel),
                                                             timers, monitorMode, dialogs);
    }

    // Hands the frame to the channel at once, as a delivery of the link does.
    void Feed(const QByteArray& bytes)
    {
        channel.Receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  std::size_t(bytes.size())),
                        LinkPath::Network);
    }
    std::optional<CommandState> State(int id) const { return commands.State(id); }

    std::function<void(TemperatureMonitor&)> whileOpen;
    std::function<std::optional<std::array<std::uint8_t, 4>>()> echoAddress;
    TemperatureMonitor* opened = nullptr;
    std::vector<int> languages;
    std::vector<bool> echoes;
    // Whether the pane shows when the echo goes on, and the status lines shown.
    bool paneShows = true;
    std::vector<QString> statuses;
    std::unique_ptr<MaintenanceController> controller;
};

} // namespace

// Temperature asks once on opening and once per poll; each reply to a request adds one sample
// per card, and the 75.0 degrees of 01 02 EE lie at y 300 on the y axis. A reply nobody asked for
// adds nothing.
TEST_F(TemperatureCommandsTest, TemperatureAsksPerPollAndSamplesPerReply)
{
    ASSERT_TRUE(State(TemperatureCommands::ID_TEMPERATURE).has_value());
    EXPECT_TRUE(State(TemperatureCommands::ID_TEMPERATURE)->enabled);
    whileOpen = [this](TemperatureMonitor& monitor) {
        ASSERT_EQ(network.Writes().size(), 1u);
        EXPECT_EQ(network.Writes()[0], kRequest);
        Feed(Sealed(kTwoCards));
        ASSERT_EQ(monitor.Record().cardCount, 2);
        EXPECT_EQ(TemperatureMonitor::LabelText(monitor.Record().tenthsCelsius[0]),
                  QStringLiteral("75.0℃"));
        EXPECT_EQ(monitor.Curve(0), (std::vector<QPoint>{{180, 300}}));
        EXPECT_EQ(monitor.Curve(1), (std::vector<QPoint>{{180, 390}}));

        Feed(Sealed(kTwoCards));
        EXPECT_EQ(monitor.History(0).size(), 1u);

        monitor.Poll();
        ASSERT_EQ(network.Writes().size(), 2u);
        EXPECT_EQ(network.Writes()[1], kRequest);
        Feed(Sealed("EA 01 FE 00 0F 02 01 03 20 02 02 58"));
        EXPECT_EQ(monitor.Curve(0), (std::vector<QPoint>{{180, 270}, {182, 300}}));
    };
    EXPECT_TRUE(commands.Dispatch(TemperatureCommands::ID_TEMPERATURE));
    EXPECT_EQ(languages, std::vector<int>{LanguageText::kEnglish});
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsOpen());
}

// On a closed link the opening and the polls send nothing and say nothing; the monitor opens all
// the same, and a poll after the dialog closed sends nothing either.
TEST_F(TemperatureCommandsTest, AClosedLinkSendsNothingAndSaysNothing)
{
    channel.SetNetLinked(false);
    network.Close();
    RecordingMessageBox boxes;
    whileOpen = [](TemperatureMonitor& monitor) {
        monitor.Poll();
    };
    EXPECT_TRUE(commands.Dispatch(TemperatureCommands::ID_TEMPERATURE));
    EXPECT_EQ(languages.size(), 1u);
    EXPECT_TRUE(network.Writes().empty());
    EXPECT_TRUE(boxes.TextKeys().empty());
}

// Echo On and Echo Off set the echo, each checked while its state holds, and each time the pane
// follows and the wall repaints, even when the state does not change. Monitoring waits for its
// dialog and stays greyed.
TEST_F(TemperatureCommandsTest, EchoOnAndOffSwitchTheEchoAndItsPane)
{
    const auto checked = [this](int id) {
        return State(id).has_value() && State(id)->enabled && State(id)->checked;
    };
    EXPECT_FALSE(checked(TemperatureCommands::ID_ECHO_ON));
    EXPECT_TRUE(checked(TemperatureCommands::ID_ECHO_OFF));

    EXPECT_TRUE(commands.Dispatch(TemperatureCommands::ID_ECHO_ON));
    EXPECT_TRUE(channel.Connection().m_echoOn);
    EXPECT_TRUE(checked(TemperatureCommands::ID_ECHO_ON));
    EXPECT_FALSE(checked(TemperatureCommands::ID_ECHO_OFF));
    EXPECT_TRUE(commands.Dispatch(TemperatureCommands::ID_ECHO_ON));
    EXPECT_TRUE(commands.Dispatch(TemperatureCommands::ID_ECHO_OFF));
    EXPECT_FALSE(channel.Connection().m_echoOn);
    EXPECT_TRUE(checked(TemperatureCommands::ID_ECHO_OFF));
    EXPECT_EQ(echoes, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(network.Writes().empty());
}

// Each switch says in the status bar what became of the preview, in the operator's language: on
// and shown, on without a pane (no preview for the device, or no network link), or off.
TEST_F(TemperatureCommandsTest, EchoOnAndOffSayWhatBecameOfThePreview)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Languages/English.ini"),
                 "[MessageText]\nEchoOnText=shown\nEchoOnNoPaneText=no pane\nEchoOffText=off\n");
    texts.SetLanguage(0, nullptr);
    ASSERT_TRUE(commands.Dispatch(TemperatureCommands::ID_ECHO_ON));
    paneShows = false;
    ASSERT_TRUE(commands.Dispatch(TemperatureCommands::ID_ECHO_ON));
    ASSERT_TRUE(commands.Dispatch(TemperatureCommands::ID_ECHO_OFF));
    EXPECT_EQ(statuses, (std::vector<QString>{QStringLiteral("shown"), QStringLiteral("no pane"),
                                              QStringLiteral("off")}));
}

// Echo Config asks for the card's address (EA 01 32 00 0C with four zero bytes) before its dialog
// shows; the answer while the dialog is open is the one the reply may fill in, and OK sets the
// confirmed address, 127.0.0.1 here, whose bytes the test seals itself. Cancel sets nothing.
TEST_F(TemperatureCommandsTest, EchoConfigAsksThenSetsTheConfirmedAddress)
{
    const QByteArray query = HexBytes(QLatin1String("EA 01 32 00 0C 00 00 00 00 29 0D 0A"));
    ASSERT_TRUE(State(EchoConfigCommand::ID_ECHO_CONFIG).has_value());
    EXPECT_TRUE(State(EchoConfigCommand::ID_ECHO_CONFIG)->enabled);
    echoAddress = [this] {
        EXPECT_EQ(network.Writes(), std::vector<QByteArray>{Sealed("EA 01 32 00 0C 00 00 00 00")});
        EXPECT_TRUE(channel.Routes().Pending().Take(ReplyHandlerId::EchoCardReply));
        channel.Routes().Pending().Expect(ReplyHandlerId::EchoCardReply);
        return std::optional(std::array<std::uint8_t, 4>{127, 0, 0, 1});
    };
    EXPECT_TRUE(commands.Dispatch(EchoConfigCommand::ID_ECHO_CONFIG));
    ASSERT_EQ(network.Writes().size(), 2u);
    EXPECT_EQ(network.Writes()[0], query);
    EXPECT_EQ(network.Writes()[1], Sealed("EA 01 32 00 0C 7F 00 00 01"));
    // An answer after the dialog closed has nothing to fill.
    EXPECT_FALSE(channel.Routes().Pending().Take(ReplyHandlerId::EchoCardReply));

    echoAddress = nullptr;
    EXPECT_TRUE(commands.Dispatch(EchoConfigCommand::ID_ECHO_CONFIG));
    ASSERT_EQ(network.Writes().size(), 3u);
    EXPECT_EQ(network.Writes()[2], query);
    EXPECT_EQ(languages.size(), 2u);
}

// With the link down the dialog opens all the same, no query is noted, and a confirmed address
// is not sent: the operator is told the link is down.
TEST_F(TemperatureCommandsTest, EchoConfigOnAClosedLinkSendsNothingAndSaysWhy)
{
    channel.SetNetLinked(false);
    network.Close();
    RecordingMessageBox boxes;
    echoAddress = [this] {
        EXPECT_FALSE(channel.Routes().Pending().Take(ReplyHandlerId::EchoCardReply));
        return std::optional(std::array<std::uint8_t, 4>{127, 0, 0, 1});
    };
    EXPECT_TRUE(commands.Dispatch(EchoConfigCommand::ID_ECHO_CONFIG));
    EXPECT_EQ(languages.size(), 1u);
    EXPECT_TRUE(network.Writes().empty());
    EXPECT_FALSE(boxes.TextKeys().empty());
}

// The chart's arithmetic on the 60 to 100 degree axis: x = 180 + i * 360 / 121,
// y = 390 - (v - 600) * 240 / 400 with v held to the axis, both divisions whole.
TEST(TemperatureMonitor, ChartPointsAndLabels)
{
    const struct
    {
        std::size_t sample;
        int tenths;
        QPoint point;
    } points[] = {
        {0, 750, {180, 300}}, {0, 1000, {180, 150}}, {0, 1200, {180, 150}},
        {0, 800, {180, 270}}, {0, 600, {180, 390}},  {0, 0, {180, 390}},
        {1, 601, {182, 390}}, {2, 999, {185, 151}},  {120, 700, {537, 330}},
    };
    for (const auto& row : points) {
        EXPECT_EQ(TemperatureMonitor::ChartPoint(row.sample, row.tenths), row.point)
            << row.sample << " " << row.tenths;
    }
    // The label shows the true value, beyond the chart's range too.
    EXPECT_EQ(TemperatureMonitor::LabelText(750), QStringLiteral("75.0℃"));
    EXPECT_EQ(TemperatureMonitor::LabelText(1205), QStringLiteral("120.5℃"));
    EXPECT_EQ(TemperatureMonitor::LabelText(0), QStringLiteral("0.0℃"));

    const struct
    {
        int kind;
        const char* key;
    } kinds[] = {{0, "InputCard"},   {1, "OutputCard"}, {2, "MonitorCard"},
                 {3, "NoneCard"},    {4, "InputCard"},  {5, "OutputCard"},
                 {6, "ControlCard"}, {7, "SyncCard"},   {255, "InputCard"}};
    for (const auto& row : kinds) {
        EXPECT_STREQ(TemperatureMonitor::KindNameKey(row.kind), row.key) << row.kind;
    }
}

// The y axis spans 60 to 100 degrees and widens in whole steps of 10 degrees to every sample of a
// drawn curve, so that no reading lies on a border; a hidden curve or a card beyond the count
// does not widen it.
TEST(TemperatureMonitor, TheAxisHoldsEveryDrawnReading)
{
    using Range = TemperatureMonitor::ChartRange;
    const struct
    {
        int first;
        int second;
        Range range;
    } rows[] = {
        {750, 600, {600, 1000}},  {466, 750, {400, 1000}}, {750, 1000, {600, 1000}},
        {1001, 700, {600, 1100}}, {0, 65535, {0, 65600}},  {599, 1205, {500, 1300}},
    };
    for (const auto& row : rows) {
        TemperatureMonitor monitor({});
        monitor.Open();
        TemperatureRecord two;
        two.cardCount = 2;
        two.tenthsCelsius = {row.first, row.second};
        monitor.OnReply(two);
        EXPECT_EQ(monitor.Range(), row.range) << row.first << " " << row.second;
        const std::vector<QPoint> curve = monitor.Curve(0);
        ASSERT_EQ(curve.size(), 1u);
        EXPECT_EQ(curve[0], TemperatureMonitor::ChartPoint(0, row.first, row.range));
    }

    TemperatureMonitor monitor({});
    monitor.Open();
    TemperatureRecord two;
    two.cardCount = 2;
    two.tenthsCelsius = {750, 466};
    monitor.OnReply(two);
    EXPECT_EQ(monitor.Curve(1), (std::vector<QPoint>{{180, 364}}));
    EXPECT_EQ(monitor.Range().Middle(), 700);
    monitor.SetShowCurve(1, false);
    EXPECT_EQ(monitor.Range(), (Range{600, 1000}));
    monitor.SetShowCurve(1, true);
    two.cardCount = 1;
    monitor.OnReply(two);
    EXPECT_EQ(monitor.Range(), (Range{600, 1000}));
}

// A curve keeps the newest 121 samples, spanning x 180 to 537; replies while closed change the
// record but no curve; opening again empties the curves and keeps the cleared show flags; a card
// beyond the count loses its curve from the chart but keeps its samples untouched.
TEST(TemperatureMonitor, HistoryAndShownCurves)
{
    int polls = 0;
    TemperatureMonitor monitor([&polls] { ++polls; });
    TemperatureRecord two;
    two.cardCount = 2;
    monitor.Poll();
    monitor.OnReply(two);
    EXPECT_EQ(polls, 0);
    EXPECT_TRUE(monitor.History(0).empty());
    EXPECT_EQ(monitor.Record(), two);

    monitor.Open();
    int changes = 0;
    QObject::connect(&monitor, &TemperatureMonitor::changed, [&changes] { ++changes; });
    for (int reply = 0; reply < 130; ++reply) {
        two.tenthsCelsius[0] = 600 + reply;
        monitor.OnReply(two);
    }
    EXPECT_EQ(changes, 130);
    const std::vector<QPoint> curve = monitor.Curve(0);
    ASSERT_EQ(curve.size(), 121u);
    EXPECT_EQ(curve.front().x(), 180);
    EXPECT_EQ(curve.back().x(), 537);
    EXPECT_EQ(monitor.History(0).front(), 729);
    EXPECT_EQ(monitor.History(0).back(), 609);

    TemperatureRecord one = two;
    one.cardCount = 1;
    monitor.OnReply(one);
    EXPECT_TRUE(monitor.Curve(1).empty());
    EXPECT_EQ(monitor.History(1).size(), 121u);
    EXPECT_EQ(monitor.History(0).size(), 121u);

    monitor.SetShowCurve(0, false);
    EXPECT_TRUE(monitor.Curve(0).empty());
    monitor.Close();
    monitor.Open();
    EXPECT_TRUE(monitor.History(0).empty());
    EXPECT_FALSE(monitor.ShowsCurve(0));
    EXPECT_TRUE(monitor.ShowsCurve(1));
    monitor.Poll();
    EXPECT_EQ(polls, 1);
}
