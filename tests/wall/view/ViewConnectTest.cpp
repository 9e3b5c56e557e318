#include "../session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackPort.h"
#include "LoopbackViewSetup.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "commands/CommandRegistry.h"
#include "models/DeviceTypes.h"
#include "ribbon/Ribbon.h"
#include "scenes/ScenePersistence.h"
#include "shell/frame/CMainFrame.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Size code 3, model 17 (729), variant 2.
const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

class StatusBar : public ViewFrameServices
{
public:
    FrameTree* FindTree(int) const override { return nullptr; }
    int ActiveOutlookPage() const override { return -1; }
    QStringList TopLevelTexts(int) const override { return {}; }
    void ShowLinkStatus(bool connected) override { shown.push_back(connected); }
    void SetModelCode(int code) override { modelCode = code; }
    void ShowStatusMessage(const QString&) override {}

    std::vector<bool> shown;
    int modelCode = -1;
};

// The view against a simulated device on loopback, its communication dialog answering with the
// network choice of the device at a port the test names.
class ViewConnectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLoopbackDataFolder(m_folder);
        ASSERT_TRUE(m_device.ListenUdp());
    }

    Console& MakeView(int devicePort, CommandRegistry* commands = nullptr)
    {
        ViewEnvironment environment = LoopbackViewEnvironment(m_folder, devicePort);
        environment.commands = commands;
        environment.persistence = &m_persistence;
        environment.frameServices = &m_frame;
        environment.connectorOptions.watchdog.helloInterval = std::chrono::milliseconds(100);
        environment.connectorOptions.watchdog.syncDelay = std::chrono::milliseconds(50);
        // The host's own routes decide whether the reminder keeps the loopback device.
        environment.connectorOptions.reminderPeriod = std::chrono::milliseconds(20);
        m_view = std::make_unique<Console>(environment);
        return *m_view;
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator m_device;
    ScenePersistence m_persistence;
    StatusBar m_frame;
    std::unique_ptr<Console> m_view;
};

} // namespace

// Connect and Disconnect through the view's commands: the hello answer selects the model it names
// and the frame shows the link.
TEST_F(ViewConnectTest, ConnectCommandReachesTheDeviceAndTheHelloAnswerSwitchesTheModel)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});
    Console& view = MakeView(m_device.UdpPort());

    view.OnCommand(DeviceConnector::ID_CONNECT);
    const bool connected =
        SpinEventLoop([&] { return view.Session().Device().Status().IsConnected(); });
    const std::vector<QString> keys = m_boxes.TextKeys();
    ASSERT_TRUE(connected) << "frames " << m_device.Frames().size() << " boxes "
                           << QStringList(keys.begin(), keys.end()).join(' ').toStdString();
    EXPECT_EQ(m_device.Frames().front(), HexBytes(QStringLiteral("E9 01 01 09 00 F4 0D 0A")));
    EXPECT_EQ(view.Session().Profile().Model(), 20);
    EXPECT_NE(dynamic_cast<DeviceType_729*>(view.Session().Profile().DeviceType()), nullptr);
    EXPECT_EQ(m_frame.modelCode, 20);
    ASSERT_FALSE(m_frame.shown.empty());
    EXPECT_TRUE(m_frame.shown.back());
    EXPECT_EQ(ProfileIni::GetString(m_folder.Path(QStringLiteral("Config/Config.ini")),
                                    QStringLiteral("CONNECT_CONFIG"),
                                    QStringLiteral("Connect_State")),
              QLatin1String("1"));
    // Past the reminder's ticks due within 150 ms: the host reaches the loopback device, which
    // stays.
    ASSERT_TRUE(Delivered(view.Session(), m_device, 150));
    EXPECT_EQ(view.Session().Device().Connection().m_connected, 1);
    EXPECT_TRUE(view.Session().Device().Sender().IsLinkOpen());

    view.OnCommand(DeviceConnector::ID_DISCONNECT);
    EXPECT_FALSE(m_frame.shown.back());
    EXPECT_EQ(view.Session().Device().Connection().m_connected, 0);
    EXPECT_FALSE(view.Session().Device().Sender().IsLinkOpen());
    EXPECT_EQ(ProfileIni::GetString(m_folder.Path(QStringLiteral("Config/Config.ini")),
                                    QStringLiteral("CONNECT_CONFIG"),
                                    QStringLiteral("Connect_State")),
              QLatin1String("0"));
}

// Nothing listens at the device's port: the hello of Connect comes back as port-unreachable, which
// ends the link at once. The operator is told once, and no watchdog goes on after it.
TEST_F(ViewConnectTest, AClosedDevicePortIsToldOnceAndLeavesTheViewUnconnected)
{
    Console& view = MakeView(UnusedLoopbackPort());

    view.OnCommand(DeviceConnector::ID_CONNECT);
    ASSERT_TRUE(SpinEventLoop([&] { return !m_boxes.TextKeys().empty(); }));
    // Past the watchdog's three repeats and its time-out.
    SpinEventLoopFor(600);
    EXPECT_EQ(m_boxes.TextKeys(), (std::vector<QString>{QStringLiteral("LinkLostText")}));
    EXPECT_EQ(view.Session().Device().Connection().m_connected, 0);
    EXPECT_FALSE(view.Session().Device().Status().NetLinked());
    EXPECT_FALSE(view.Session().Device().Sender().IsLinkOpen());
    ASSERT_FALSE(m_frame.shown.empty());
    EXPECT_FALSE(m_frame.shown.back());
}

// The real frame's ribbon shows the registry's states: connected, Connect is greyed and Disconnect
// enabled with its check mark; disconnected, the reverse. Their captions follow a language switch.
TEST_F(ViewConnectTest, TheRibbonShowsWhichOfConnectAndDisconnectApplies)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});
    CommandRegistry commands;
    CMainFrame frame(0, nullptr);
    frame.AttachCommands(commands);
    Console& view = MakeView(m_device.UdpPort(), &commands);
    const auto element = [&frame](int command) {
        return qobject_cast<RibbonButton*>(frame.RibbonBar()->FindByCommand(command, false));
    };
    RibbonButton* connect = element(DeviceConnector::ID_CONNECT);
    RibbonButton* disconnect = element(DeviceConnector::ID_DISCONNECT);
    ASSERT_NE(connect, nullptr);
    ASSERT_NE(disconnect, nullptr);
    const auto expectConnected = [&](bool connected) {
        EXPECT_EQ(connect->isEnabled(), !connected);
        EXPECT_FALSE(connect->isChecked());
        EXPECT_EQ(disconnect->isEnabled(), connected);
        EXPECT_EQ(disconnect->isChecked(), connected);
    };
    expectConnected(false);
    EXPECT_EQ(connect->text(), QLatin1String("Connect"));
    EXPECT_EQ(disconnect->text(), QLatin1String("Disconnect"));

    connect->click();
    ASSERT_TRUE(SpinEventLoop([&] { return view.Session().Device().Status().IsConnected(); }));
    expectConnected(true);

    disconnect->click();
    EXPECT_EQ(view.Session().Device().Connection().m_connected, 0);
    expectConnected(false);

    view.Session().Device().Texts().ApplyLanguage(1, frame);
    LanguageText chinese;
    chinese.FillRibbonCaptions(1);
    EXPECT_EQ(connect->text(), chinese.Caption(4));
    EXPECT_EQ(disconnect->text(), chinese.Caption(5));
    // The view goes first: it takes its commands out of the registry.
    m_view.reset();
}
