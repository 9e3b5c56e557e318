/*
 * Runs the reply path over real UDP on loopback: the simulated device sends, the link hands the
 * datagrams to the reception, the dispatcher calls the handlers, and answers go back to the
 * device, whose record of frames the tests read. SetUp has already sent a hello, so frame 0 is
 * that hello and the first answer is frame 1.
 */
#include "DeviceSimulator.h"
#include "FakeDeviceView.h"
#include "HexBytes.h"
#include "SettableDevice.h"
#include "SpinEventLoop.h"
#include "device/ConnectionSettings.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/LinkReplySender.h"
#include "link/session/LinkState.h"
#include "link/session/ReceptionFeed.h"
#include "link/session/SyncProbeAnswer.h"
#include "link/session/replies/SessionReplies.h"
#include "link/transport/MemoryLink.h"
#include "link/transport/UdpLink.h"

#include <gtest/gtest.h>

namespace {

// The byte before the line end is the low byte of the sum of those before it: E9 + 01 + 01 = EB,
// and in the query below E9 + 01 + 5A = 0x144, so 44.
const QByteArray kHello = HexBytes(QStringLiteral("E9 01 01 00 00 EB 0D 0A"));
const QByteArray kWindowStateQuery = HexBytes(QStringLiteral("E9 01 5A 00 00 44 0D 0A"));

// The reception, the dispatcher and the view's link sender on a real UDP link to the simulated
// device on loopback.
class ReceptionLinkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_device.ListenUdp());
        DeviceLinkOwner owner;
        owner.window = &m_window;
        owner.onReceived = [this](std::span<const std::uint8_t> bytes, LinkPath path) {
            FeedReception(m_reception, bytes, path);
        };
        ASSERT_FALSE(m_net.Open(UdpLinkSettings{QStringLiteral("127.0.0.1"),
                                                QString::number(m_device.UdpPort()), QString(), 0},
                                owner));
        m_links.SetNetLinked(true);
        // The device answers whoever spoke to it last.
        ASSERT_TRUE(m_net.Write(kHello));
        // Without this wait a test could send before the device has heard from the console and
        // knows where to send.
        ASSERT_TRUE(m_device.WaitForFrames(1, 5000));
        RegisterSessionReplies(m_dispatcher, m_current, m_syncProbe, m_sender);
        m_dispatcher.SetHandler(ReplyHandlerId::StateReply729, [this](const ByteReader& frame) {
            m_stateReplySizes.push_back(frame.Size());
        });
    }

    QObject m_window;
    DeviceSimulator m_device;
    UdpLink m_net;
    // Not opened; LinkState takes a serial link beside the network one.
    MemoryLink m_unusedSerial{LinkPath::Serial};
    ConnectionSettings m_settings;
    // The objects from here on are built from ones declared above them, so their order must be
    // kept.
    LinkState m_links{m_settings, m_unusedSerial, m_net};
    SettableDevice m_current;
    SyncProbeAnswer m_syncProbe;
    FakeDeviceView m_view;
    LinkReplySender m_sender{m_links, m_view.texts};
    ReplyDispatcher m_dispatcher{m_current};
    ReplyRefresh m_refresh{m_view.RefreshRun(), m_view.RefreshPaused()};
    ReplyReception m_reception{m_current, m_dispatcher, m_refresh, m_view, m_sender};
    std::vector<std::size_t> m_stateReplySizes;
};

TEST_F(ReceptionLinkTest, AStateReplyInPacketsIsJoinedAndAnsweredOnTheLink)
{
    m_current.model = 20;
    QByteArray packets;
    // Each packet is 5 bytes of head, its number, size - 9 filler bytes and 3 bytes of tail: 5 + 1
    // + 91 + 3 = 100 and 5 + 1 + 51 + 3 = 60. The 0x10 in the tail is a fixed byte, not the
    // packet's sum, and the packets are joined all the same.
    for (const auto& [number, size] : {std::pair{1, 100}, std::pair{2, 60}}) {
        QByteArray packet = HexBytes(QStringLiteral("EA 02 05 00 00"));
        packet[4] = static_cast<char>(size);
        packet.append(static_cast<char>(number));
        packet.append(QByteArray(size - 9, '\x33'));
        packet.append("\x10\r\n");
        packets.append(packet);
    }
    // Cut at the packet borders, so that each packet travels in a piece of its own.
    m_device.Send(DeviceReply(packets, 0, {100, 60}));
    // The datagrams reach the reception through this thread's event loop.
    ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 2; }));
    EXPECT_EQ(m_device.Frames().at(1), kWindowStateQuery);
    // The joined frame keeps the first packet without its 3 tail bytes, 6 + 91 = 97, and the
    // second without its 6 leading bytes, 51 + 3 = 54: 151 in all.
    EXPECT_EQ(m_stateReplySizes, (std::vector<std::size_t>{6 + 91 + 54}));
}

TEST_F(ReceptionLinkTest, AnAnnouncementIsAnsweredWithReceiverReady)
{
    // A single byte with no head or line end around it, answered by a single byte too.
    m_device.Send(DeviceReply(HexBytes(QStringLiteral("31"))));
    ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 2; }));
    EXPECT_EQ(m_device.Frames().at(1), HexBytes(QStringLiteral("43")));
}

} // namespace
