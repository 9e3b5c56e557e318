/*
 * Runs the DeviceConnector from the connect command to the end of its link, against a simulated
 * device on a loopback UDP port and against a MemoryLink in the same process. The device answers
 * by rules, a frame pattern with its replies, and the tests then compare the message boxes, the
 * connected state, the link and the frames the device heard. The connector works through the event
 * loop, so checks come after the loop has been turned. The memory link can also inject errors,
 * stall writes or refuse to open.
 */
#include "ConnectorRig.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackPort.h"
#include "MemoryDevice.h"
#include "SpinEventLoop.h"
#include "link/session/SetupFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <tuple>

namespace {

const QByteArray kHello = HexBytes(QStringLiteral("E9 01 01 09 00 F4 0D 0A"));
const QByteArray kStateQuery = HexBytes(QStringLiteral("E9 01 F8 00 00 E2 0D 0A"));
// Size code 0, model 0 (727): no offer to read the device back follows.
const QByteArray kHelloAnswer727 = HexBytes(QStringLiteral("E9 00 01 00 00 EA 0D 0A"));

// Copies the shipped English texts into the rig's data folder, so that boxes carry their texts.
void UseShippedEnglish(ConnectorRig& rig)
{
    QFile english(ShippedResource(QStringLiteral("Languages/English.ini")));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    rig.data.Write(QStringLiteral("Languages/English.ini"), english.readAll());
}

enum class Transport
{
    Udp,
    Memory,
};

enum class Device
{
    Answers, // the hello is answered by model 727
    Silent,  // the device hears but never answers
    Absent,  // nothing listens: the first datagram comes back refused
};

struct ConnectCase
{
    const char* name;
    Device device;
    bool operatorDisconnects; // once the connect has settled
    std::vector<QString> boxes;
    int connected;
    bool linkOpen;
    int statusDisconnected;
    // With nullopt the frames are not compared, because no device was there to hear them.
    std::optional<std::vector<QByteArray>> frames; // what the device heard, when it was there
};

// The answered hello is sent once and followed by the state query. A silent device hears four
// hellos, the first and three repeats, before the time-out box appears. That time-out closes the
// link without a "status disconnected", which the operator's disconnect and the refused datagram
// both report once.
const ConnectCase kConnectCases[] = {
    {"TheAnsweredHelloConnects",
     Device::Answers,
     false,
     {},
     1,
     true,
     0,
     std::vector<QByteArray>{kHello, kStateQuery}},
    {"TheOperatorsDisconnectIsNoLinkLoss",
     Device::Answers,
     true,
     {},
     0,
     false,
     1,
     std::vector<QByteArray>{kHello, kStateQuery}},
    {"ASilentDeviceTimesOutAndTheLinkCloses",
     Device::Silent,
     false,
     {"ConnectTimeOutText"},
     0,
     false,
     0,
     std::vector<QByteArray>(4, kHello)},
    {"AnAbsentDeviceIsToldOnceWithTheReason",
     Device::Absent,
     false,
     {"LinkLostText"},
     0,
     false,
     1,
     std::nullopt},
};

// The connector over the network link, once over UDP to the simulated device and once over a
// MemoryLink with the same device script: the connector must not tell them apart.
class ConnectorOverLinksTest : public testing::TestWithParam<std::tuple<Transport, ConnectCase>>
{
protected:
    void SetUp() override
    {
        const auto& [transport, c] = GetParam();
        int port = 0;
        if (transport == Transport::Udp) {
            m_rig = std::make_unique<ConnectorRig>();
            if (c.device == Device::Absent) {
                // No socket listens on this port, so the system itself refuses the datagram.
                port = UnusedLoopbackPort();
            } else {
                ASSERT_TRUE(m_udpDevice.ListenUdp());
                port = m_udpDevice.UdpPort();
            }
        } else {
            auto link = std::make_unique<MemoryLink>();
            // The plain pointer is taken before the link is moved into the rig, which owns it from
            // then on.
            m_memoryLink = link.get();
            m_rig = std::make_unique<ConnectorRig>(ConnectorRig::ShortTiming(), std::move(link));
            m_memoryDevice = std::make_unique<MemoryDevice>(*m_memoryLink);
            if (c.device == Device::Absent) {
                // Gives the memory link the same absence that the unused port gives UDP.
                m_memoryDevice->GoAway();
            }
        }
        if (c.device == Device::Answers) {
            // One rule serves both transports. It matches on the first three bytes of the hello,
            // so the state query, which differs in the third, stays unanswered.
            const DeviceRule answer{FramePattern(QStringLiteral("E9 01 01")),
                                    {DeviceReply(kHelloAnswer727)}};
            if (m_memoryDevice != nullptr) {
                m_memoryDevice->AddRule(answer);
            } else {
                m_udpDevice.AddRule(answer);
            }
        }
        UseShippedEnglish(*m_rig);
        m_rig->ChooseNetwork(port);
    }

    std::vector<QByteArray> Frames() const
    {
        return m_memoryLink != nullptr ? m_memoryLink->Writes() : m_udpDevice.Frames();
    }

    DeviceSimulator m_udpDevice;
    std::unique_ptr<ConnectorRig> m_rig;
    // Stays null for UDP, which is how Frames() tells where the device's record is.
    MemoryLink* m_memoryLink = nullptr;
    std::unique_ptr<MemoryDevice> m_memoryDevice; // declared after the rig that owns its link
};

TEST_P(ConnectorOverLinksTest, ConnectEndsAsTheDeviceAnswers)
{
    const ConnectCase& c = std::get<1>(GetParam());
    ConnectorRig& rig = *m_rig;
    rig.connector->ConnectDevice();
    // The state query follows the hello's answer, so being connected is not enough: the wait also
    // asks for the second frame, or the comparison below could run too early. In the other cases
    // the first message box ends the wait.
    const bool settled = SpinEventLoop([&] {
        return c.device == Device::Answers ? rig.settings.m_connected == 1 && Frames().size() >= 2
                                           : !rig.boxes.TextKeys().empty();
    });
    ASSERT_TRUE(settled);
    // Past the watchdog's repeats and its time-out.
    SpinEventLoopFor(500);
    if (c.operatorDisconnects) {
        rig.connector->OnDisconnect();
        // What the disconnect posted to the event loop has to run before the state is read.
        ASSERT_TRUE(RunPostedEvents());
    }

    EXPECT_EQ(rig.boxes.TextKeys(), c.boxes);
    if (c.device == Device::Absent) {
        // The box names the failing call and the system's text for ECONNREFUSED.
        EXPECT_EQ(rig.boxes.Requests().at(0).text,
                  QLatin1String("The connection to the device was lost (recv(): Connection "
                                "refused)!"));
    }
    EXPECT_EQ(rig.settings.m_connected, c.connected);
    EXPECT_EQ(rig.netLink->IsOpen(), c.linkOpen);
    EXPECT_EQ(rig.links.NetLinked(), c.linkOpen);
    EXPECT_EQ(rig.view.Count(QStringLiteral("status disconnected")), c.statusDisconnected);
    // Connect and Disconnect must mirror the connected state, so that a failed attempt can be
    // repeated at once.
    EXPECT_EQ(rig.connector->CommandState(DeviceConnector::ID_CONNECT).enabled, c.connected == 0);
    EXPECT_EQ(rig.connector->CommandState(DeviceConnector::ID_DISCONNECT).checked,
              c.connected != 0);
    if (c.frames) {
        EXPECT_EQ(Frames(), *c.frames);
    }
}

// The transport prefix keeps the names unique: four cases over two transports make eight tests,
// such as Udp_TheAnsweredHelloConnects.
std::string CaseName(const testing::TestParamInfo<ConnectorOverLinksTest::ParamType>& row)
{
    const Transport transport = std::get<0>(row.param);
    return std::string(transport == Transport::Udp ? "Udp_" : "Memory_") +
           std::get<1>(row.param).name;
}

INSTANTIATE_TEST_SUITE_P(OverUdpAndMemory, ConnectorOverLinksTest,
                         testing::Combine(testing::Values(Transport::Udp, Transport::Memory),
                                          testing::ValuesIn(kConnectCases)),
                         CaseName);

// A console connected over a MemoryLink whose device answers the hello.
class MemoryConnectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_device.AddRule(
            {FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
        UseShippedEnglish(m_rig);
        // No socket is opened for this port; it just has to turn up in the settings handed to the
        // link.
        m_rig.ChooseNetwork(4001);
    }

    void Connect()
    {
        m_rig.connector->ConnectDevice();
        // The second write is the state query, which is sent after the hello was answered.
        ASSERT_TRUE(SpinEventLoop([&] { return m_link.Writes().size() >= 2; }));
        ASSERT_EQ(m_rig.settings.m_connected, 1);
        // Clears the calls of the connect itself, so that later counts cover what the test does.
        m_rig.view.calls.clear();
    }

    ConnectorRig m_rig{ConnectorRig::ShortTiming(), std::make_unique<MemoryLink>()};
    // The rig receives the link as a temporary, so it is reached again through the rig's own
    // pointer. The cast holds because the line above passed in a MemoryLink. The order of these
    // three members matters: the rig first, then its link, then the device on that link.
    MemoryLink& m_link = static_cast<MemoryLink&>(*m_rig.netLink);
    MemoryDevice m_device{m_link};
};

TEST_F(MemoryConnectTest, TheNetworkLinkOpensWithTheDialogsSettings)
{
    Connect();
    const std::optional<LinkSettings> settings = m_link.LastSettings();
    ASSERT_TRUE(settings.has_value());
    // The settings are a variant, and get_if gives null when another kind of link was described.
    // The pointer refers into the local copy, which therefore has to stay alive.
    const auto* udp = std::get_if<UdpLinkSettings>(&*settings);
    ASSERT_NE(udp, nullptr);
    EXPECT_EQ(udp->deviceAddress, QLatin1String("127.0.0.1"));
    EXPECT_EQ(udp->port, QLatin1String("4001"));
    EXPECT_EQ(udp->localAddress, QString());
    EXPECT_EQ(udp->localPort, 0) << "the rig's local port";
}

struct LinkEnd
{
    const char* name;
    std::function<void(ConnectorRig&, MemoryLink&)> end;
    std::vector<QString> boxes;
    // Empty when the end is not reported; the text comparison is then left out.
    QString lostText;
};

const LinkEnd kLinkEnds[] = {
    {"AReadErrorReportedTwice",
     [](ConnectorRig&, MemoryLink& link) {
         // Both errors arrive before posted events run. The second may neither open another box
         // nor replace the first one's reason.
         link.InjectError({"recv()", ECONNRESET});
         link.InjectError({"recv()", EIO});
     },
     {"LinkLostText"},
     QStringLiteral("The connection to the device was lost (recv(): Connection reset by peer)!")},
    {"AWriteError",
     [](ConnectorRig& rig, MemoryLink& link) {
         // This only arms the failure; the write on the next line runs into it.
         link.FailWrites({"send()", ECONNREFUSED});
         rig.connector->SendOnLink(SetupFrames::StateQuery());
     },
     {"LinkLostText"},
     QStringLiteral("The connection to the device was lost (send(): Connection refused)!")},
    {"ACloseByTheOwnerThenAnError",
     [](ConnectorRig& rig, MemoryLink& link) {
         // The operator's disconnect comes first, so the late error belongs to a link already
         // given up and must open no box.
         rig.connector->OnDisconnect();
         link.InjectError({"recv()", EIO});
     },
     {},
     QString()},
};

// MemoryConnectTest already is a testing::Test. WithParamInterface adds the parameter alone, where
// TestWithParam would bring in a second Test base.
class MemoryLinkEndTest : public MemoryConnectTest, public testing::WithParamInterface<LinkEnd>
{};

// However the connection ends, the operator hears of it once, and not at all when it was the
// operator's own disconnect.
TEST_P(MemoryLinkEndTest, TheLinkEndsOnceAndOnlyALossIsTold)
{
    Connect();
    GetParam().end(m_rig, m_link);
    ASSERT_TRUE(RunPostedEvents());

    EXPECT_EQ(m_rig.boxes.TextKeys(), GetParam().boxes);
    if (!GetParam().lostText.isEmpty()) {
        EXPECT_EQ(m_rig.boxes.Requests().at(0).text, GetParam().lostText);
    }
    // One report for each way of ending, including the two errors in a row and the error after a
    // disconnect. The count is exact because Connect() cleared the earlier calls.
    EXPECT_EQ(m_rig.view.Count(QStringLiteral("status disconnected")), 1);
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_EQ(m_rig.settings.m_connected, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, MemoryLinkEndTest, testing::ValuesIn(kLinkEnds),
                         [](const testing::TestParamInfo<LinkEnd>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(MemoryConnectTest, AStalledLinkHoldsTheUiThreadOnlyForItsBound)
{
    // A write gives up after 50 ms. The 5000 ms allowed below leaves a slow machine ample room and
    // still catches a write that blocks for good.
    m_link.StallWrites(std::chrono::milliseconds(50));
    QElapsedTimer clock;
    clock.start();
    m_rig.connector->ConnectDevice();
    EXPECT_LT(clock.elapsed(), 5000) << "the hello's write gave up at its bound";
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_TRUE(m_link.IsOpen()) << "a write that timed out does not end the link";

    // The watchdog's hellos stall and give up as well; its time-out still comes.
    ASSERT_TRUE(SpinEventLoop([&] { return !m_rig.boxes.TextKeys().empty(); }));
    EXPECT_EQ(m_rig.boxes.TextKeys(), (std::vector<QString>{QStringLiteral("ConnectTimeOutText")}));

    // The time-out must leave the connector usable: with writes flowing again, the same rig
    // connects. No stalled hello may have been recorded, or Connect() would stop waiting too
    // early.
    m_link.ReleaseWrites();
    Connect();
}

TEST_F(MemoryConnectTest, ARefusedLocalPortNamesTheCauseAndBothRemediesThenTheConnectFailure)
{
    // The refused port travels in the error. The box must show this 1000, not the 0 that the rig
    // has as its local port.
    m_link.RefuseOpen(
        {LinkOpenError::Reason::LocalPortRefused, QStringLiteral("bind()"), EACCES, 1000});
    m_rig.connector->ConnectDevice();
    // The order counts: the box with the cause and the remedies comes before the general failure.
    ASSERT_EQ(m_rig.boxes.TextKeys(),
              (std::vector<QString>{QStringLiteral("NetLocalPortRefusedText"),
                                    QStringLiteral("NetConnectFailText")}));
    const MessageBoxSeam::Request& box = m_rig.boxes.Requests()[0];
    EXPECT_EQ(box.caption, QLatin1String("Error"));
    const QString expected =
        QStringLiteral(
            "The system refused the local UDP port 1000 (Permission denied): ports below "
            "1024 need a privilege. Grant it (as root: setcap cap_net_bind_service=+ep "
            "%1) or choose another local port (Config.ini, [CONNECT_CONFIG] LocalPort).")
            .arg(QCoreApplication::applicationFilePath());
    EXPECT_EQ(box.text, expected);
    // A refused open must leave neither an open link nor a linked state behind.
    EXPECT_FALSE(m_link.IsOpen());
    EXPECT_FALSE(m_rig.links.NetLinked());
}

} // namespace
