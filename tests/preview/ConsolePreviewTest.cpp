#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "RtspTestServer.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "app/MainFrameServices.h"
#include "link/replies/ReplyHandlerId.h"
#include "link/session/DeviceConnector.h"
#include "preview/PreviewController.h"
#include "shell/frame/CDisplayOutlookPane.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/ThumbnailStrip.h"
#include "wall/view/CMURALINEView.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <memory>

namespace {

bool Alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// The whole console, as the program builds it, with the receiver programs beside this test (it
// is built into the program's folder): the echo card's reply of a monitor-card model starts
// streamtap, whose frames reach the view's preview buffer in B,G,R; closing the console ends
// the receivers it started.
class ConsolePreviewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString missing = RtspTestServer::Unavailable();
        if (!missing.isEmpty()) {
            GTEST_SKIP() << missing.toStdString();
        }
        if (!m_server.Start(8554, {QStringLiteral("--pattern"), QStringLiteral("red"),
                                   QStringLiteral("--size"), QStringLiteral("640x360")})) {
            GTEST_SKIP() << "port 8554 is taken on this machine";
        }
        ViewEnvironment environment;
        // As the program's wiring fills it (app/SessionWiring.cpp).
        environment.inputDialogs.startMonitorStream = [this](const QString& card) {
            m_console->PreviewControl().StartMonitorStream(card);
        };
        m_console = std::make_unique<Console>(environment);
        // The kind's file lies in the test's data folder, the program folder of the console.
        m_console->Profile().SetDeviceKind(DeviceKind::Separation);
        m_console->Profile().SetModelCode(101);
    }

    DeviceSession& Device() { return m_console->Device(); }

    void Receive(const char* hex)
    {
        const QByteArray frame = HexBytes(QString::fromLatin1(hex));
        Device().Dispatch(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                          static_cast<std::size_t>(frame.size())));
        QCoreApplication::sendPostedEvents();
    }

    bool RedInThePreview()
    {
        const QImage& frame = m_console->Preview().Picture().Image();
        if (frame.width() != 1920 || frame.height() != 1080) {
            return false;
        }
        const QRgb pixel = frame.pixel(960, 540);
        return qRed(pixel) > 215 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
    }

    TestDataFolder m_folder;
    RtspTestServer m_server;
    std::unique_ptr<Console> m_console;
};

TEST_F(ConsolePreviewTest, TheEchoCardStartsStreamtapAndItsFramesReachThePreviewInBlueGreenRed)
{
    Device().Routes().Pending().Expect(ReplyHandlerId::EchoCardReply);
    Receive("EA 01 32 00 0C 7F 00 00 01 00 0D 0A");
    PreviewController& preview = m_console->PreviewControl();
    EXPECT_TRUE(preview.LastProgram().endsWith(QStringLiteral("/streamtap")));
    EXPECT_EQ(preview.LastArguments(),
              (QStringList{preview.SocketName(), QStringLiteral("rtsp://127.0.0.1:8554/live")}));
    const qint64 streamtap = m_console->PreviewControl().Receiver().ProcessId();
    ASSERT_TRUE(Alive(streamtap));
    EXPECT_TRUE(SpinEventLoop([this] { return RedInThePreview(); }, 20000));
    EXPECT_GT(preview.Listener().Frames(), 0u);

    // A second reply restarts streamtap: the first process ends.
    Device().Routes().Pending().Expect(ReplyHandlerId::EchoCardReply);
    Receive("EA 01 32 00 0C 7F 00 00 01 00 0D 0A");
    const qint64 second = m_console->PreviewControl().Receiver().ProcessId();
    EXPECT_NE(second, streamtap);
    EXPECT_FALSE(Alive(streamtap));

    m_console.reset();
    EXPECT_FALSE(Alive(second)) << "streamtap outlived the console";
}

TEST_F(ConsolePreviewTest, ClosingTheConsoleEndsBothReceivers)
{
    PreviewController& preview = m_console->PreviewControl();
    preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    const qint64 wallfeed = m_console->PreviewControl().Receiver().ProcessId();
    ASSERT_TRUE(Alive(wallfeed));
    EXPECT_TRUE(SpinEventLoop([&] { return preview.Listener().PeerCount() == 1; }, 5000));
    ASSERT_TRUE(preview.StartMonitorStream(QStringLiteral("127.0.0.1")));
    const qint64 streamtap = m_console->PreviewControl().Receiver().ProcessId();
    ASSERT_TRUE(Alive(streamtap));
    EXPECT_FALSE(Alive(wallfeed)) << "one receiver at a time";
    m_console.reset();
    EXPECT_FALSE(Alive(streamtap));
    EXPECT_FALSE(Alive(wallfeed));
}

} // namespace

namespace {

// A processor model (729, model code 20) connected over loopback to the simulated device, as the
// operator connects it; its hello answer (variant 2) turns the echo, and so live preview, on.
// Services, when given, are the main frame's.
std::unique_ptr<Console> LiveProcessorConsole(const TestDataFolder& folder, DeviceSimulator& device,
                                              MainFrameServices* services)
{
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")),
                    {DeviceReply(HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A")))}});
    ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
    environment.communicationDialog = [&device](int, CSerialPort&, CommunicationChoice& choice,
                                                QWidget*) {
        choice.settings.m_connectMode = 0;
        choice.settings.m_deviceIp = QStringLiteral("127.0.0.1");
        choice.settings.m_devicePort = QString::number(device.UdpPort());
        choice.settings.m_adapterName = QStringLiteral("lo");
        // Another loopback address than the device's: the console refuses a device at its own.
        choice.settings.m_adapterAddress = QStringLiteral("127.0.0.2");
        return true;
    };
    environment.connectorOptions.watchdog.helloInterval = std::chrono::milliseconds(100);
    environment.connectorOptions.watchdog.syncDelay = std::chrono::milliseconds(50);
    environment.frameServices = services;
    WallEnvironment wall;
    wall.displayPane = services;
    auto console = std::make_unique<Console>(environment, wall);
    if (services != nullptr) {
        console->Preview().SetPicturePane(services);
    }
    console->OnCommand(DeviceConnector::ID_CONNECT);
    if (!SpinEventLoop([&] { return console->Device().Status().IsConnected(); })) {
        ADD_FAILURE() << "frames " << device.Frames().size();
        return nullptr;
    }
    EXPECT_EQ(console->Profile().Model(), 20);
    EXPECT_TRUE(console->Preview().LivePreview());
    EXPECT_TRUE(console->Preview().PaneShown());
    return console;
}

// The sender of recorded wall-stream frames from the device's address to wallfeed's.
void SendWallFrames(QProcess& sender, const QStringList& options)
{
    sender.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(SENDER_SCRIPT), QStringLiteral("6868"),
                             QStringLiteral("--to"), QStringLiteral("127.0.0.2")} +
                     options);
}

// The preview timer starts wallfeed with the hand-off's name, 6868, the local and the device
// address; the sender's frames reach the view's picture through it; closing the console ends
// wallfeed.
TEST(ConsoleWallPreviewTest, TheProcessorsLivePreviewRunsWallfeedIntoThePreview)
{
    TestDataFolder folder;
    PrepareLoopbackDataFolder(folder);
    RecordingMessageBox boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    auto console = LiveProcessorConsole(folder, device, nullptr);
    ASSERT_TRUE(console);
    PreviewController& preview = console->PreviewControl();
    ASSERT_TRUE(SpinEventLoop([&] { return preview.Listener().PeerCount() == 1; }));
    EXPECT_EQ(preview.LastArguments(),
              (QStringList{preview.SocketName(), QStringLiteral("6868"),
                           QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1")}));
    const qint64 wallfeed = console->PreviewControl().Receiver().ProcessId();
    ASSERT_TRUE(Alive(wallfeed));

    QProcess sender;
    const QStringList threeFrames{QStringLiteral("--frames"), QStringLiteral("3")};
    SendWallFrames(sender, threeFrames);
    const auto pixel = [&](int x, int y, int channel) {
        const QImage& frame = console->Preview().Picture().Image();
        if (frame.width() != 320 || frame.height() != 1920) {
            return -1;
        }
        // The bytes as they lie in wallfeed's slot: B, G, R.
        return int(frame.constScanLine(y)[x * 3 + channel]);
    };
    // B = x, G = y & 255 of the recorded frames, at three places.
    // A frame fills the picture slice by slice: all three places are waited for together.
    const auto shown = [&] {
        return pixel(100, 1000, 0) == 100 && pixel(100, 1000, 1) == 232 &&
               pixel(319, 1919, 0) == (319 & 255) && pixel(319, 1919, 1) == (1919 & 255) &&
               pixel(0, 0, 0) == 0;
    };
    // Wallfeed may take its socket only after it reached the console: datagrams sent before are
    // lost, so the frames go again until the picture shows them.
    EXPECT_TRUE(SpinEventLoop([&] {
        if (!shown() && sender.state() == QProcess::NotRunning) {
            SendWallFrames(sender, threeFrames);
        }
        return shown();
    }));
    EXPECT_EQ(pixel(319, 1919, 0), 319 & 255);
    EXPECT_EQ(pixel(319, 1919, 1), 1919 & 255);
    EXPECT_EQ(pixel(0, 0, 0), 0);
    EXPECT_GT(preview.Listener().Frames(), 0u);
    sender.waitForFinished(10000);

    console.reset();
    EXPECT_FALSE(Alive(wallfeed)) << "wallfeed outlived the console";
}

// What the operator sees: red, green and blue bars sent by the device show red, green and blue in
// the display pane's first thumbnail, painted from wallfeed's slot.
TEST(ConsoleWallPreviewTest, TheDisplayPaneShowsTheColoursTheDeviceSent)
{
    TestDataFolder folder;
    PrepareLoopbackDataFolder(folder);
    RecordingMessageBox boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    CMainFrame frame(0, nullptr);
    MainFrameServices services(frame);
    auto console = LiveProcessorConsole(folder, device, &services);
    ASSERT_TRUE(console);
    frame.AttachView(&console->View());
    ASSERT_TRUE(
        SpinEventLoop([&] { return console->PreviewControl().Listener().PeerCount() == 1; }));
    CDisplayOutlookPane& pane = *frame.DisplayPane();
    // A point of the first thumbnail, across its width, at its middle height.
    const auto shown = [&](double across) {
        const QRect thumbnail = ThumbnailStrip(6, 6, 1).Thumbnails(pane.rect()).front().rect;
        return pane.grab().toImage().pixel(thumbnail.left() + int(across * thumbnail.width()),
                                           thumbnail.center().y());
    };

    QProcess sender;
    SendWallFrames(sender,
                   {QStringLiteral("--frames"), QStringLiteral("2"), QStringLiteral("--bars")});
    EXPECT_TRUE(SpinEventLoop([&] { return shown(1.0 / 6) == qRgb(255, 0, 0); }))
        << std::hex << shown(1.0 / 6);
    EXPECT_EQ(shown(0.5), qRgb(0, 255, 0));
    EXPECT_EQ(shown(5.0 / 6), qRgb(0, 0, 255));
    sender.waitForFinished(10000);
    console.reset();
}

} // namespace
