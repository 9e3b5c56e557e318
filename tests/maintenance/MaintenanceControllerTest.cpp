/*
 * Drives a maintenance controller from outside and watches the two ends it works between: bytes on
 * an in-memory network link, and dialog callbacks that store their arguments. Replies go in as hex
 * frames and come out as recorded reports, while menu commands go in through the command registry
 * and come out as written frames. The fixture builds the controller last, on the channel, routes,
 * timers and events that the rig shares with it, and one test destroys it early to see what stays
 * connected. A separate test without a fixture checks which dialog callbacks are reported as
 * unset.
 */
#include "maintenance/MaintenanceController.h"

#include "ChannelMaintenanceLink.h"
#include "ChannelRig.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/channel/DeviceChannel.h"
#include "link/transport/MemoryLink.h"
#include "profile/ViewTimers.h"
#include "settings/api/MonitorMode.h"
#include "shell/language/LanguageText.h"

#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two cards: an input card (ARM 2024-3-15 10:30:05, FPGA 2023-12-31 09:45:59) and the control
// card (ARM 2024-2-1 08:00:00, FPGA 2023-11-20 16:07:08), their FPGA minutes and seconds in the
// FF 01 extension.
const char* const kVersionReply = "EA 01 0D 00 29 00 00 00 02"
                                  " 02 18 03 0F 0A 1E 05 17 0C 1F 09"
                                  " 00 18 02 01 08 00 00 17 0B 14 10"
                                  " FF 01 02 2D 3B 07 08 A9 0D 0A";
// One output card of the self-test: kind 1, signals 3, 4, 5, memory and video passed.
const char* const kDeviceTestReply = "EA 01 FD 00 14 01 00 00 01 03 04 05 00 00 00 01 01 0C 0D 0A";

// A controller on a device channel over in-memory links, its network link open, in traditional
// Chinese for model 9; its dialogs record what they were given.
class MaintenanceControllerTest : public testing::Test, protected ChannelRig
{
protected:
    // The settings' monitor mode, which the monitoring command stores.
    MonitorMode monitorMode{events};

    // Model 9 and the data folder given here come back in the expected results: the version
    // report's reference path is this folder plus "/Config/BaseVersion.ini".
    MaintenanceControllerTest() : ChannelRig(DeviceKind::Processor, 9, QStringLiteral("/data/M9"))
    {
        texts.SetLanguage(LanguageText::kTraditionalChinese, &window);
        // Built in the body, when the members below already exist, because the callbacks from
        // Dialogs() capture this and write into those vectors.
        controller = std::make_unique<MaintenanceController>(context, MaintenanceLinkOf(channel),
                                                             timers, monitorMode, Dialogs());
    }

    // Fills the callbacks that these tests can reach and leaves the rest empty, among them the
    // register, echo and transfer ones. A new test that leads to one of those has to set it here
    // first.
    MaintenanceDialogs Dialogs()
    {
        MaintenanceDialogs dialogs;
        dialogs.versionDialog = [this](const VersionReport& report) {
            versions.push_back(report);
        };
        dialogs.deviceTest = [this](int language, ModelCode model, const DeviceTestRecord& record) {
            // Flattens the record to four numbers, with the first status value of the first card
            // standing for the whole status table, so a test can compare the complete list of
            // calls in one step.
            deviceTests.push_back({language, model, record.cardCount, record.status[0][0]});
        };
        // The temperature callbacks return at once and record nothing; they are set so that a
        // temperature reply would open no real window.
        dialogs.temperature.monitor = [](TemperatureMonitor&, int) {
        };
        dialogs.temperature.showEcho = [](bool) {
            return false;
        };
        dialogs.temperature.showStatus = [](const QString&) {
        };
        // Keeps the argument order language, position, minimum, maximum, which the expected arrays
        // repeat.
        dialogs.progressWait = [this](int language, int position, int minimum, int maximum) {
            waits.push_back({language, position, minimum, maximum});
        };
        return dialogs;
    }

    // Goes through the memory link, so a test has to spin the event loop before it looks for the
    // result.
    void Feed(const char* hex) { network.Feed(HexBytes(QLatin1String(hex))); }
    // Hands the frame to the channel at once, as a delivery of the link does.
    void Receive(const char* hex)
    {
        // The span below does not own its bytes, so the array needs a name that keeps it alive
        // until Receive returns.
        const QByteArray bytes = HexBytes(QLatin1String(hex));
        channel.Receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  std::size_t(bytes.size())),
                        LinkPath::Network);
    }

    TestDataFolder folder;
    std::vector<VersionReport> versions;
    std::vector<std::array<int, 4>> deviceTests;
    std::vector<std::array<int, 4>> waits;
    std::unique_ptr<MaintenanceController> controller;
};

} // namespace

TEST_F(MaintenanceControllerTest, AVersionReplyReachesItsDialogWithTheConsolesLanguageAndModel)
{
    // Both replies answer requests of the console's.
    channel.Routes().Pending().Expect(ReplyHandlerId::VersionReply);
    // Noted before any frame is fed, since a reply is matched against the requests still pending
    // when it arrives.
    channel.Routes().Pending().Expect(ReplyHandlerId::DeviceTestReply);
    Feed(kVersionReply);
    ASSERT_TRUE(SpinEventLoop([&] { return !versions.empty(); }));
    // Stops the test here if the count is wrong, because the next line indexes the vector.
    ASSERT_EQ(versions.size(), 1u);
    const VersionReport& report = versions[0];
    EXPECT_EQ(report.language, LanguageText::kTraditionalChinese);
    EXPECT_EQ(report.modelCode, 9);
    EXPECT_EQ(report.referencePath, QLatin1String("/data/M9/Config/BaseVersion.ini"));
    ASSERT_EQ(report.cards.size(), 2u);
    // Thirteen values: the card's kind, six for the ARM date and time, six for the FPGA's. Years
    // are sent as offsets from 2000, so 18 hex is 24 and gives 2024. The FPGA time is joined from
    // two places: hour 09 from the card's own block, 2D 3B from the extension, giving 9:45:59.
    EXPECT_EQ(report.cards[0].values, (std::array<std::int32_t, CardVersion::FieldCount>{
                                          2, 2024, 3, 15, 10, 30, 5, 2023, 12, 31, 9, 45, 59}));
    // The second card takes the second pair of the extension, 07 08, after its own hour 10 hex,
    // giving 16:07:08. Swapped pairs would show up in either card.
    EXPECT_EQ(report.cards[1].values, (std::array<std::int32_t, CardVersion::FieldCount>{
                                          0, 2024, 2, 1, 8, 0, 0, 2023, 11, 20, 16, 7, 8}));

    Feed(kDeviceTestReply);
    ASSERT_TRUE(SpinEventLoop([&] { return !deviceTests.empty(); }));
    // Language, model 9, one card, and kind 1 as that card's first status value.
    EXPECT_EQ(deviceTests,
              (std::vector<std::array<int, 4>>{{LanguageText::kTraditionalChinese, 9, 1, 1}}));
    // A reply is answered with nothing.
    EXPECT_TRUE(network.Writes().empty());
}

// Output Map asks for the map, and only a request that went out lets the map's reply open its
// dialog; a closed link sends nothing, says so, and notes nothing.
TEST_F(MaintenanceControllerTest, OutputMapAsksForTheMapOnlyOnAnOpenLink)
{
    // Checked with ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(commands.State(MaintenanceController::ID_OUTPUT_MAP).has_value());
    EXPECT_TRUE(commands.State(MaintenanceController::ID_OUTPUT_MAP)->enabled);
    EXPECT_TRUE(commands.Dispatch(MaintenanceController::ID_OUTPUT_MAP));
    ASSERT_EQ(network.Writes().size(), 1u);
    // The byte before 0D 0A is the low byte of the sum of those ahead of it: E9 + 01 + 31 is 11B
    // hex, which leaves 1B.
    EXPECT_EQ(network.Writes()[0], HexBytes(QStringLiteral("E9 01 31 00 00 1B 0D 0A")));
    // Taking the note also removes it, so the last check of this test can find only a note left by
    // the second dispatch.
    EXPECT_TRUE(channel.Routes().Pending().Take(ReplyHandlerId::OutputMapReply));

    channel.SetNetLinked(false);
    network.Close();
    RecordingMessageBox boxes;
    // Dispatch still returns true: the command was handled, even though no frame left. The write
    // count below therefore stays at the one frame from the open link.
    EXPECT_TRUE(commands.Dispatch(MaintenanceController::ID_OUTPUT_MAP));
    EXPECT_EQ(network.Writes().size(), 1u);
    EXPECT_FALSE(boxes.TextKeys().empty());
    EXPECT_FALSE(channel.Routes().Pending().Take(ReplyHandlerId::OutputMapReply));
}

// With the controller its routes and its waits go, and a dialog its reply asked for before never
// opens.
TEST_F(MaintenanceControllerTest, EverythingItRoutedGoesWithIt)
{
    constexpr ReplyHandlerId kRouted[] = {
        ReplyHandlerId::VersionReply,     ReplyHandlerId::RegisterReadReply,
        ReplyHandlerId::RegisterRowReply, ReplyHandlerId::DeviceTestReply,
        ReplyHandlerId::TemperatureReply,
    };
    // Shows that the routes exist first; without this the later checks for their absence would
    // pass even if nothing had ever been routed.
    for (const ReplyHandlerId id : kRouted) {
        EXPECT_TRUE(routes.IsRouted(id)) << int(id);
    }
    // Emitted by hand, so no real time passes. The wait is recorded during the emit itself, which
    // is why no event loop runs before the check.
    emit timers.Timeout(ViewTimers::kScreenGroupsWait);
    EXPECT_EQ(waits,
              (std::vector<std::array<int, 4>>{{LanguageText::kTraditionalChinese, 0, 0, 90}}));

    // No events are processed between this reply and the reset, so whatever the reply has queued
    // is still waiting when the controller is destroyed.
    Receive(kVersionReply);
    controller.reset();
    // Delivers what is already posted without waiting for more, so the test needs no time limit to
    // show that nothing happens.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    for (const ReplyHandlerId id : kRouted) {
        EXPECT_FALSE(routes.IsRouted(id)) << int(id);
    }
    // The same reply and the same timer again, now with no controller. The single wait counted
    // below is the one recorded before the reset.
    Receive(kVersionReply);
    emit timers.Timeout(ViewTimers::kScreenGroupsWait);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(versions.empty());
    EXPECT_EQ(waits.size(), 1u);
}

TEST(MaintenanceDialogs, EveryEmptySeamIsNamed)
{
    // MissingSeams returns C strings, which a vector comparison would compare by address; copying
    // them into std::string compares the text.
    const auto missing = [](const MaintenanceDialogs& dialogs) {
        const std::vector<const char*> names = dialogs.MissingSeams();
        return std::vector<std::string>(names.begin(), names.end());
    };
    MaintenanceDialogs dialogs;
    // Nothing is set yet, so all 22 names appear. The comparison covers their order too, and a new
    // callback in the list has to be added here at its place.
    EXPECT_EQ(missing(dialogs), (std::vector<std::string>{"versionDialog",
                                                          "deviceTest",
                                                          "temperature.monitor",
                                                          "temperature.showEcho",
                                                          "temperature.showStatus",
                                                          "progressWait",
                                                          "tests.testWindow",
                                                          "tests.testSystem",
                                                          "register.tool",
                                                          "register.dumpFile",
                                                          "register.dumpProgress",
                                                          "echo.address",
                                                          "monitorMode.mode",
                                                          "transfers.servicePassword",
                                                          "transfers.openFile",
                                                          "transfers.saveFile",
                                                          "transfers.hardwareUpgrade",
                                                          "transfers.progress",
                                                          "upgradeWall.inputCardCount",
                                                          "upgradeWall.deviceWindowCount",
                                                          "upgradeWall.clearWindows",
                                                          "replayUserModes"}));
    // From here on only the presence of a callback counts; none of these lambdas is called, so
    // their return values have no meaning.
    dialogs.versionDialog = [](const VersionReport&) {
    };
    dialogs.registers.tool = [](RegisterTool&) {
    };
    dialogs.registers.dumpFile = [] {
        return QString();
    };
    dialogs.registers.dumpProgress = [](RegisterDumpRun&, int) {
        return false;
    };
    dialogs.deviceTest = [](int, ModelCode, const DeviceTestRecord&) {
    };
    dialogs.temperature.monitor = [](TemperatureMonitor&, int) {
    };
    dialogs.temperature.showEcho = [](bool) {
        return false;
    };
    dialogs.temperature.showStatus = [](const QString&) {
    };
    const std::vector<std::string> transferSeams = {
        "transfers.servicePassword",     "transfers.openFile",       "transfers.saveFile",
        "transfers.hardwareUpgrade",     "transfers.progress",       "upgradeWall.inputCardCount",
        "upgradeWall.deviceWindowCount", "upgradeWall.clearWindows", "replayUserModes"};
    // Appends the nine names at the end of the list that stay unset through the next two checks.
    // It takes its argument by value, so each call extends its own copy.
    const auto with = [&transferSeams](std::vector<std::string> names) {
        names.insert(names.end(), transferSeams.begin(), transferSeams.end());
        return names;
    };
    // Eight callbacks are set by now, which leaves 14 of the 22: these five and the nine appended
    // ones. They were set in a different order from the list, yet the remaining names keep theirs.
    EXPECT_EQ(missing(dialogs), with({"progressWait", "tests.testWindow", "tests.testSystem",
                                      "echo.address", "monitorMode.mode"}));
    dialogs.progressWait = [](int, int, int, int) {
    };
    dialogs.tests.testWindow = [](int) {
    };
    EXPECT_EQ(missing(dialogs), with({"tests.testSystem", "echo.address", "monitorMode.mode"}));
    dialogs.tests.testSystem = [](int) {
        return false;
    };
    dialogs.echo.address = [](int) {
        return std::optional<std::array<std::uint8_t, 4>>();
    };
    dialogs.monitorMode.mode = [](int, int mode, const std::function<void(int)>&) {
        return mode;
    };
    dialogs.transfers.servicePassword = [](int) {
        return false;
    };
    // Assigns from right to left: saveFile receives the lambda and openFile then takes its value
    // from saveFile, which works because both have the same signature.
    dialogs.transfers.openFile = dialogs.transfers.saveFile = [](const QString&) {
        return QString();
    };
    dialogs.transfers.hardwareUpgrade = [](HardwareUpgradeChoice&) {
        return false;
    };
    dialogs.transfers.progress = [](TransferRun&, const TransferWindow&) {
    };
    // Written out in full, since five of the nine appended names are now set and the helper would
    // add them back.
    EXPECT_EQ(missing(dialogs), (std::vector<std::string>{
                                    "upgradeWall.inputCardCount", "upgradeWall.deviceWindowCount",
                                    "upgradeWall.clearWindows", "replayUserModes"}));
    dialogs.upgradeWall.inputCardCount = dialogs.upgradeWall.deviceWindowCount = [] {
        return 0;
    };
    dialogs.upgradeWall.clearWindows = dialogs.replayUserModes = [] {
    };
    // An empty list is the sign that every callback is set.
    EXPECT_TRUE(missing(dialogs).empty());
}
