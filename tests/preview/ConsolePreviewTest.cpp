#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "RtspTestServer.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "link/replies/ReplyHandlerId.h"
#include "link/session/DeviceConnector.h"
#include "preview/PreviewController.h"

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
        const std::vector<std::uint8_t>& frame = m_console->Preview().FrameBuffer();
        const std::size_t at = (540 * 1920 + 960) * 3;
        return frame[at] < 40 && frame[at + 1] < 40 && frame[at + 2] > 215;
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

// A processor model (729, model code 20) connected over loopback to the simulated device, whose
// hello answer (variant 2) turns the echo, and so live preview, on: the preview timer starts
// wallfeed with the hand-off's name, 6868, the local and the device address; a sender of recorded
// wall-stream frames from the device's address reaches the view's preview buffer through it;
// closing the console ends wallfeed.
TEST(ConsoleWallPreviewTest, TheProcessorsLivePreviewRunsWallfeedIntoThePreview)
{
    TestDataFolder folder;
    PrepareLoopbackDataFolder(folder);
    RecordingMessageBox boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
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
    auto console = std::make_unique<Console>(environment);
    console->OnCommand(DeviceConnector::ID_CONNECT);
    const bool connected = SpinEventLoop([&] { return console->Device().Status().IsConnected(); });
    const std::vector<QString> keys = boxes.TextKeys();
    ASSERT_TRUE(connected) << "frames " << device.Frames().size() << " boxes "
                           << QStringList(keys.begin(), keys.end()).join(' ').toStdString();
    ASSERT_EQ(console->Profile().Model(), 20);

    EXPECT_TRUE(console->Preview().LivePreview());
    EXPECT_TRUE(console->Preview().PaneShown());
    PreviewController& preview = console->PreviewControl();
    ASSERT_TRUE(SpinEventLoop([&] { return preview.Listener().PeerCount() == 1; }));
    EXPECT_EQ(preview.LastArguments(),
              (QStringList{preview.SocketName(), QStringLiteral("6868"),
                           QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1")}));
    const qint64 wallfeed = console->PreviewControl().Receiver().ProcessId();
    ASSERT_TRUE(Alive(wallfeed));

    QProcess sender;
    sender.start(QStringLiteral("python3"),
                 {QStringLiteral(SENDER_SCRIPT), QStringLiteral("6868"), QStringLiteral("--frames"),
                  QStringLiteral("3"), QStringLiteral("--to"), QStringLiteral("127.0.0.2")});
    const auto pixel = [&](int x, int y, int channel) {
        const std::vector<std::uint8_t>& frame = console->Preview().FrameBuffer();
        return int(frame[(std::size_t(y) * 320 + std::size_t(x)) * 3 + std::size_t(channel)]);
    };
    // B = x, G = y & 255 of the recorded frames, at three places.
    EXPECT_TRUE(
        SpinEventLoop([&] { return pixel(100, 1000, 0) == 100 && pixel(100, 1000, 1) == 232; }));
    EXPECT_EQ(pixel(319, 1919, 0), 319 & 255);
    EXPECT_EQ(pixel(319, 1919, 1), 1919 & 255);
    EXPECT_EQ(pixel(0, 0, 0), 0);
    EXPECT_GT(preview.Listener().Frames(), 0u);
    sender.waitForFinished(10000);

    console.reset();
    EXPECT_FALSE(Alive(wallfeed)) << "wallfeed outlived the console";
}

} // namespace
