/*
 * Drives DeviceConnector through whole connects against a simulated device, over loopback UDP and
 * over a pseudo-terminal pair. A test puts its answer into the view's dialog, calls ConnectDevice
 * and spins the event loop until frames, message boxes or state show the outcome. A device that
 * shall answer gets its rule before the connect, since the hello goes out as part of it; without a
 * rule it stays silent and the watchdog runs out. Results are read from three sides: the frames
 * the simulator got, the calls and boxes the rig recorded, and the Config.ini written to the
 * test's own data folder.
 */
#include "ConnectorRig.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackPort.h"
#include "PtyPair.h"
#include "SpinEventLoop.h"
#include "SpinUntilDelivered.h"
#include "link/session/SerialPortErrors.h"
#include "link/session/SetupFrames.h"
#include "models/DeviceTypes.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The hello frame of the start model (727N, kind code 9) and the answers of two devices.
const QByteArray kHello = HexBytes(QStringLiteral("E9 01 01 09 00 F4 0D 0A"));
// In these frames the sixth byte is the low byte of the sum of the five before it: here E9 + 01 +
// F8 = 1E2, so E2. A frame changed by hand needs it worked out again.
const QByteArray kStateQuery = HexBytes(QStringLiteral("E9 01 F8 00 00 E2 0D 0A"));
const QByteArray kReadBack = HexBytes(QStringLiteral("E9 01 05 00 00 EF 0D 0A"));
// Size code 3, model 17 (729), variant 2.
const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));
// Size code 0, model 0 (727).
const QByteArray kHelloAnswer727 = HexBytes(QStringLiteral("E9 00 01 00 00 EA 0D 0A"));

// Takes the list by value, so the caller's order stays as it was. Sorting both sides lets two
// lists be compared where the arrival order is not fixed.
std::vector<QByteArray> Sorted(std::vector<QByteArray> frames)
{
    std::sort(frames.begin(), frames.end());
    return frames;
}

// The simulator belongs to the fixture and the rig to the test body, so the console side is
// destroyed first and the device outlives each link to it.
class UdpConnectTest : public testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test connects to a port nobody
    // listens on.
    void SetUp() override { ASSERT_TRUE(m_device.ListenUdp()); }

    // Sets the dialog's answer and connects at once. A test that must change the answer in between
    // makes the two calls itself, as the adapter address test does.
    void Connect(ConnectorRig& rig)
    {
        rig.ChooseNetwork(m_device.UdpPort());
        rig.connector->ConnectDevice();
    }

    DeviceSimulator m_device;
};

TEST_F(UdpConnectTest, TheAnsweredHelloSelectsTheModelAndMarksTheLinkConnected)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});
    ConnectorRig rig;
    Connect(rig);
    ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 3; }));
    // The wait above ends at the third frame. Spinning on gives a surplus frame the chance to
    // arrive before the exact count is checked.
    ASSERT_TRUE(SpinUntilDelivered(*rig.netLink, m_device));

    // Hello, then the state query of the watchdog and the read-back that the new-generation
    // model's sync offer sent on OK, in either order.
    const std::vector<QByteArray> frames = m_device.Frames();
    ASSERT_EQ(frames.size(), 3U);
    EXPECT_EQ(frames[0], kHello);
    EXPECT_EQ(Sorted({frames[1], frames[2]}), Sorted({kStateQuery, kReadBack}));

    EXPECT_EQ(rig.settings.m_connected, 1);
    EXPECT_TRUE(rig.links.NetLinked());
    // The profile's model number is not the one in the frame: the answer carries 11 hex, that is
    // 17, and 20 is expected here. For the 727 both are 0.
    EXPECT_EQ(rig.device.model, 20);
    EXPECT_NE(dynamic_cast<DeviceType_729*>(rig.view.model.get()), nullptr);
    EXPECT_EQ(rig.settings.m_transferSize, 8 * 1024 * 1024);
    EXPECT_TRUE(rig.settings.m_echoOn);
    EXPECT_TRUE(rig.settings.m_skipAdapterCheck);
    EXPECT_EQ(rig.view.Count(QStringLiteral("status connected")), 1);
    EXPECT_EQ(rig.view.texts.Caption(79), QLatin1String("Connect Success!"));
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("SyncDeviceText")}));
    EXPECT_TRUE(rig.connector->IsReminderActive());
    EXPECT_EQ(rig.connector->CommandState(DeviceConnector::ID_CONNECT).enabled, false);
    EXPECT_EQ(rig.connector->CommandState(DeviceConnector::ID_DISCONNECT).checked, true);

    EXPECT_EQ(rig.ConnectConfig("Connect_State"), QLatin1String("1"));
    EXPECT_EQ(rig.ConnectConfig("IP"), QLatin1String("127.0.0.1"));
    EXPECT_EQ(rig.ConnectConfig("Port"), QString::number(m_device.UdpPort()));
    EXPECT_EQ(rig.ConnectConfig("AdapterName"), QLatin1String("testnet"));
    EXPECT_EQ(rig.ConnectConfig("Connect_Mode"), QLatin1String("0"));
    // The serial values are written for a network connect too. ChooseNetwork does not touch them,
    // so 0 and 7 are what the settings already held.
    EXPECT_EQ(rig.ConnectConfig("COM"), QLatin1String("0"));
    EXPECT_EQ(rig.ConnectConfig("BaudRate"), QLatin1String("7"));
    EXPECT_EQ(rig.ConnectConfig("AddStaticIP"), QLatin1String("0"));
    // The address cache was asked to forget the device first.
    EXPECT_TRUE(SpinEventLoop([&] { return !rig.data.Read(QStringLiteral("arp.log")).isEmpty(); }));
    EXPECT_EQ(rig.data.Read(QStringLiteral("arp.log")), QByteArray("neigh flush to 127.0.0.1\n"));

    // Cleared so that the exact list below holds the calls of OnDisconnect alone. Their order
    // counts: the reception is reset before the status changes.
    rig.view.calls.clear();
    rig.connector->OnDisconnect();
    EXPECT_EQ(rig.view.calls, (QStringList{"reset reception", "status disconnected"}));
    EXPECT_EQ(rig.settings.m_connected, 0);
    EXPECT_FALSE(rig.links.NetLinked());
    EXPECT_FALSE(rig.netLink->IsOpen());
    EXPECT_FALSE(rig.connector->IsReminderActive());
    EXPECT_EQ(rig.connector->CommandState(DeviceConnector::ID_CONNECT).enabled, true);
}

TEST_F(UdpConnectTest, ASilentDeviceGetsFourHellosThenTheTimeOutAndTheLinkCloses)
{
    // Default options instead of the rig's short timing, because this test measures the console's
    // real intervals.
    ConnectorRig rig{DeviceConnector::Options{}};
    QElapsedTimer clock;
    // Started before the connect, so the measured time includes the whole wait. Only a lower bound
    // is checked, as a slow host may take longer.
    clock.start();
    Connect(rig);
    ASSERT_TRUE(SpinEventLoop([&] { return !rig.boxes.TextKeys().empty(); }, 10000));
    const qint64 elapsed = clock.elapsed();

    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("ConnectTimeOutText")}));
    // The hello of Connect and three more 0.9 s apart; the time-out follows the last one.
    EXPECT_GE(elapsed, 2700);
    ASSERT_TRUE(m_device.WaitForFrames(4, 15000));
    // Four equal copies check number and content together: the repeats are the same frame as the
    // first hello.
    EXPECT_EQ(m_device.Frames(), (std::vector<QByteArray>(4, kHello)));
    EXPECT_EQ(rig.settings.m_connected, 0);

    // The dead link is closed: a later send says so instead of going nowhere.
    EXPECT_FALSE(rig.netLink->IsOpen());
    EXPECT_FALSE(rig.links.NetLinked());
    rig.connector->SendOnLink(SetupFrames::StateQuery());
    EXPECT_EQ(rig.boxes.TextKeys().back(), QLatin1String("NetConnectStateText"));

    rig.connector->OnDisconnect();
    EXPECT_EQ(rig.view.calls.back(), QLatin1String("status disconnected"));
    ASSERT_TRUE(SpinUntilDelivered(*rig.netLink, m_device, 100));
    // Still four: neither the send on the closed link nor the disconnect put a frame on the wire.
    EXPECT_EQ(m_device.Frames().size(), 4U);
}

TEST_F(UdpConnectTest, ASecondConnectEndsTheFirstWatchdog)
{
    ConnectorRig rig;
    Connect(rig);
    Connect(rig);
    ASSERT_TRUE(SpinEventLoop([&] { return !rig.boxes.TextKeys().empty(); }));
    // A first watchdog still running would have timed out first, after hellos of its own.
    ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 5; }));
    // One hello per Connect and the three repeats of the second watchdog only.
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("ConnectTimeOutText")}));
    // 1 + 1 + 3 = 5. Two watchdogs both running to their end would give 2 * 4 = 8.
    EXPECT_EQ(m_device.Frames().size(), 5U);
}

TEST_F(UdpConnectTest, CancellingTheDialogChangesNothing)
{
    ConnectorRig rig;
    // No Choose call was made, so the view's dialog has no answer to give, which stands for a
    // cancel.
    rig.connector->ConnectDevice();
    EXPECT_EQ(rig.view.calls, QStringList{"dialog"});
    EXPECT_FALSE(QFile::exists(rig.data.Path(QStringLiteral("Config/Config.ini"))));
    EXPECT_FALSE(rig.netLink->IsOpen());
}

TEST_F(UdpConnectTest, ConnectStartsFromTheStoredSettings)
{
    ConnectorRig rig;
    // Written after the rig is built and before ConnectDevice: the stored values are read at the
    // connect, not at construction.
    rig.data.Write(QStringLiteral("Config/Config.ini"),
                   "[CONNECT_CONFIG]\nIP=192.0.2.7\nAdapterName=eth3\nAddStaticIP=1\nBaudRate=4\n"
                   "Port=5555\n");
    rig.connector->ConnectDevice();
    const ConnectionSettings& start = rig.view.dialogStart.settings;
    EXPECT_EQ(start.m_deviceIp, QLatin1String("192.0.2.7"));
    EXPECT_EQ(start.m_adapterName, QLatin1String("eth3"));
    EXPECT_EQ(start.m_addStaticIp, 1);
    EXPECT_EQ(start.m_baudIndex, 4);
    EXPECT_EQ(start.m_devicePort, QLatin1String("5555")) << "the port written last is shown";
}

TEST_F(UdpConnectTest, AStoredPortThatIsNoPortNumberKeepsTheCurrentOne)
{
    // 0 and 65536 lie just outside the range 1 to 65535. "50x" begins with digits, so a parser
    // that stops at the first other character would wrongly accept 50.
    for (const char* stored : {"0", "65536", "-1", "50x", ""}) {
        // A new rig for each value, so that neither the file nor the settings of the last round
        // carry over.
        ConnectorRig rig;
        rig.data.Write(QStringLiteral("Config/Config.ini"),
                       QByteArray("[CONNECT_CONFIG]\nPort=") + stored + "\n");
        rig.connector->ConnectDevice();
        EXPECT_EQ(rig.view.dialogStart.settings.m_devicePort, QLatin1String("1001")) << stored;
    }
}

TEST_F(UdpConnectTest, TheAdaptersOwnAddressIsRefusedButTheSettingsAreWritten)
{
    ConnectorRig rig;
    rig.ChooseNetwork(m_device.UdpPort());
    // Must follow ChooseNetwork, which creates the answer and leaves the adapter address empty.
    // Now it equals the device's address, the case to be refused.
    rig.view.dialogAnswer->settings.m_adapterAddress = QStringLiteral("127.0.0.1");
    rig.connector->ConnectDevice();
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("NetConnectFailText")}));
    EXPECT_FALSE(rig.netLink->IsOpen());
    EXPECT_FALSE(rig.links.NetLinked());
    EXPECT_EQ(rig.ConnectConfig("IP"), QLatin1String("127.0.0.1"));
}

TEST_F(UdpConnectTest, ARefusedAddressCacheRemovalIsLoggedAndTheConnectGoesOn)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
    ConnectorRig rig;
    // Replaces the script that the rig's constructor wrote with exit code 0, so it has to come
    // before the connect.
    rig.SetArpAnswer(2, QStringLiteral("RTNETLINK answers: Operation not permitted"));
    // Static because a Qt message handler is a plain function pointer: the lambda cannot capture,
    // yet may use a static. The clear covers a repeated run in the same process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.append(text); });
    Connect(rig);
    const bool logged = SpinEventLoop([&] { return !warnings.isEmpty(); });
    ASSERT_TRUE(SpinEventLoop([&] { return rig.settings.m_connected == 1; }));
    qInstallMessageHandler(previous);
    ASSERT_TRUE(logged);
    EXPECT_TRUE(warnings.front().contains(QLatin1String("Operation not permitted")))
        << warnings.front().toStdString();
    EXPECT_EQ(rig.device.model, 0);
}

TEST_F(UdpConnectTest, TheReminderDropsALinkToADeviceTheHostNoLongerReaches)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
    ConnectorRig rig;
    Connect(rig);
    ASSERT_TRUE(SpinEventLoop([&] { return rig.settings.m_connected == 1; }));
    ASSERT_TRUE(rig.connector->IsReminderActive());
    // Checks may already have run by now, so the three further ones are counted from here. They
    // show that a reachable device keeps its link over repeated checks.
    const int checks = rig.reachChecks;
    ASSERT_TRUE(SpinEventLoop([&] { return rig.reachChecks >= checks + 3; }));
    EXPECT_TRUE(rig.netLink->IsOpen()) << "the host reaches the device";

    // The rig's callback reads this flag at each call, so the next check already sees the change.
    rig.deviceReachable = false;
    ASSERT_TRUE(SpinEventLoop([&] { return !rig.netLink->IsOpen(); }));
    EXPECT_EQ(rig.boxes.TextKeys().back(), QLatin1String("ConnectStateText"));
    EXPECT_EQ(rig.settings.m_connected, 0);
    EXPECT_FALSE(rig.connector->IsReminderActive());
}

// The simulator holds one end of the pseudo-terminal pair and the console opens the other by its
// path, as it would a real port.
class SerialConnectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A host that offers no pseudo-terminal skips these tests instead of failing them.
        if (!m_pty.IsReady()) {
            GTEST_SKIP() << m_pty.Error().toStdString();
        }
        QString error;
        ASSERT_TRUE(m_device.OpenSerial(m_pty.DeviceSide(), &error)) << error.toStdString();
    }

    PtyPair m_pty;
    DeviceSimulator m_device;
};

TEST_F(SerialConnectTest, TheAnsweredHelloSelectsTheModelOverThePort)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
    ConnectorRig rig;
    rig.ChooseSerial(m_pty.ConsoleSide());
    rig.connector->ConnectDevice();
    ASSERT_TRUE(rig.serialLink.IsOpen());
    ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 2; }));

    // The order is fixed here, unlike with the 729: no sync offer appears, so no read-back
    // competes with the state query.
    EXPECT_EQ(m_device.Frames(), (std::vector<QByteArray>{kHello, kStateQuery}));
    EXPECT_EQ(rig.settings.m_connected, 1);
    EXPECT_EQ(rig.device.model, 0);
    EXPECT_NE(dynamic_cast<DeviceType_727*>(rig.view.model.get()), nullptr);
    EXPECT_EQ(rig.view.Count(QStringLiteral("status connected")), 1);
    EXPECT_TRUE(rig.boxes.TextKeys().empty());
    EXPECT_FALSE(rig.connector->IsReminderActive()) << "no reminder on the serial link";
    EXPECT_EQ(rig.ConnectConfig("Connect_Mode"), QLatin1String("1"));
    // The index that ChooseSerial sets, not the path of the port.
    EXPECT_EQ(rig.ConnectConfig("COM"), QLatin1String("2"));
    EXPECT_EQ(rig.ConnectConfig("Connect_State"), QLatin1String("1"));

    rig.connector->OnDisconnect();
    EXPECT_FALSE(rig.serialLink.IsOpen());
    EXPECT_EQ(rig.view.calls.back(), QLatin1String("status disconnected"));
}

TEST_F(SerialConnectTest, ASilentDeviceTimesOutAndThePortCloses)
{
    ConnectorRig rig;
    rig.ChooseSerial(m_pty.ConsoleSide());
    rig.connector->ConnectDevice();
    ASSERT_TRUE(SpinEventLoop([&] { return !rig.boxes.TextKeys().empty(); }));
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("ConnectTimeOutText")}));
    ASSERT_TRUE(m_device.WaitForFrames(4, 15000));
    EXPECT_EQ(m_device.Frames(), (std::vector<QByteArray>(4, kHello)));
    EXPECT_FALSE(rig.serialLink.IsOpen());
}

TEST_F(SerialConnectTest, APortThatVanishesWhileConnectedIsOneDisconnectAndOneMessage)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
    ConnectorRig rig;
    QFile english(ShippedResource(QStringLiteral("Languages/English.ini")));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    // The box's full wording is compared below, so the shipped English texts must be in the rig's
    // folder before the link is lost.
    rig.data.Write(QStringLiteral("Languages/English.ini"), english.readAll());
    rig.ChooseSerial(m_pty.ConsoleSide());
    rig.connector->ConnectDevice();
    // The hello and the state query that follows the answer: the watchdog is done.
    ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 2; }));
    ASSERT_EQ(rig.settings.m_connected, 1);
    rig.view.calls.clear();

    m_pty.Kill();
    ASSERT_TRUE(SpinEventLoop([&] { return !rig.boxes.Requests().empty(); }));
    // Lets events still queued run, so that a second message or disconnect would show up in the
    // counts below.
    ASSERT_TRUE(RunPostedEvents());
    ASSERT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("LinkLostText")}));
    // The reason in brackets names the failed call and the system's text for its error.
    EXPECT_EQ(rig.boxes.Requests()[0].text,
              QLatin1String("The connection to the device was lost (read(): Input/output error)!"));
    EXPECT_EQ(rig.view.Count(QStringLiteral("status disconnected")), 1);
    EXPECT_EQ(rig.settings.m_connected, 0);
    EXPECT_FALSE(rig.serialLink.IsOpen());
    EXPECT_TRUE(rig.connector->CommandState(DeviceConnector::ID_CONNECT).enabled);
}

TEST_F(SerialConnectTest, ANetworkLinkLeftOpenThatDiesKeepsTheSerialConnection)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
    ConnectorRig rig;
    // A network Connect leaves its link open and linked; the serial Connect after it keeps it.
    rig.settings.m_deviceIp = QStringLiteral("127.0.0.1");
    rig.settings.m_devicePort = QString::number(UnusedLoopbackPort());
    ASSERT_TRUE(rig.connector->OpenNetLink());
    // Set by hand, because OpenNetLink is called directly and no hello answer has marked this
    // link.
    rig.links.SetNetLinked(true);
    rig.ChooseSerial(m_pty.ConsoleSide());
    rig.connector->ConnectDevice();
    ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 2; }));
    // Needed for the wait further down: a link already closed here would end it at once and prove
    // nothing.
    ASSERT_TRUE(rig.netLink->IsOpen());

    // Nobody listens there: the port-unreachable answer kills the network link.
    ASSERT_TRUE(rig.netLink->Write(kHello));
    ASSERT_TRUE(SpinEventLoop([&] { return !rig.netLink->IsOpen(); }));
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_FALSE(rig.links.NetLinked());
    EXPECT_EQ(rig.settings.m_connected, 1);
    EXPECT_TRUE(rig.serialLink.IsOpen());
    EXPECT_TRUE(rig.boxes.TextKeys().empty());
    EXPECT_EQ(rig.view.Count(QStringLiteral("status disconnected")), 0);
}

TEST_F(SerialConnectTest, APortThatCannotBeOpenedIsReported)
{
    ConnectorRig rig;
    rig.ChooseSerial(rig.data.Path(QStringLiteral("no-such-port")));
    rig.connector->ConnectDevice();
    EXPECT_EQ(rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("COMOpenFailText")}));
    EXPECT_FALSE(rig.serialLink.IsOpen());
    EXPECT_EQ(rig.ConnectConfig("Connect_Mode"), QLatin1String("1"));
}

TEST_F(SerialConnectTest, APortThatOpensButRefusesItsSetUpShowsTheFailedCallThenTheOpenFailure)
{
    ConnectorRig rig;
    // An ordinary empty file can be opened but is no terminal, so tcgetattr() fails with ENOTTY.
    rig.data.Write(QStringLiteral("port4"), QByteArray());
    rig.ChooseSerial(rig.data.Path(QStringLiteral("port4")));
    rig.connector->ConnectDevice();
    ASSERT_EQ(rig.boxes.Requests().size(), 2U);
    EXPECT_EQ(rig.boxes.Requests()[0].caption, QLatin1String("Application Error"));
    EXPECT_EQ(rig.boxes.Requests()[0].text,
              SerialPortErrors::Text(QStringLiteral("tcgetattr()"), ENOTTY, 4));
    EXPECT_EQ(rig.boxes.Requests()[1].textKey, QLatin1String("COMOpenFailText"));
    EXPECT_FALSE(rig.serialLink.IsOpen());
}

TEST(LinkLostText, EveryShippedLanguageTellsTheReason)
{
    for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
        const QString text = ProfileIni::GetString(
            ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)),
            QStringLiteral("MessageText"), QStringLiteral("LinkLostText"));
        // Exactly one place for the reason: with none it would be lost, and a second would have
        // nothing to fill it. An empty text counts 0 and fails as well.
        EXPECT_EQ(text.count(QLatin1String("%s")), 1) << file;
    }
}

} // namespace
