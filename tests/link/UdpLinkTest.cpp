/*
 * Runs the UDP client and its link against real loopback sockets. The test thread is the UI
 * thread: datagrams are received elsewhere and wait until the event loop spins, so a test decides
 * when its handlers run. The fixture records datagrams and link failures; the tests connect, send,
 * spin and then compare the records. Stopping, failing and refusing to open each have to leave the
 * link closed, and a failure has to be reported once. The later tests use a lowered privilege and
 * a peer socket of their own to bring about errors from the system.
 */
#include "link/transport/UdpLink.h"

#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackPort.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "SpinUntilDelivered.h"
#include "TestDataFolder.h"
#include "WaitWithoutEvents.h"
#include "link/transport/CSocClt.h"
#include "link/transport/UdpLocalPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>

namespace {

const QByteArray kHello = HexBytes("E9 01 01 00 00 EB 0D 0A");
const QByteArray kAnswer = HexBytes("E9 01 01 19 00 04 0D 0A");

// The client's sends as SpinUntilDelivered writes its marker.
struct ClientWrites
{
    // Held by reference, so the client has to outlive this adapter.
    CSocClt& client;
    bool Write(QByteArrayView bytes) { return client.SendBytes(bytes); }
};

// A console link to a simulated device on loopback; the console's local port is the system's
// choice.
class UdpLinkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_device.ListenUdp(&error)) << error.toStdString();
        m_owner.window = &m_window;
        m_owner.onDatagram = [this](std::span<const std::uint8_t> datagram) {
            // Sticky on purpose: a single call on the wrong thread stays visible to the check at
            // the end of a test.
            m_offUiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
            // The span is only a view of the received bytes, so they are copied for comparison
            // after the handler has returned.
            m_datagrams.emplace_back(reinterpret_cast<const char*>(datagram.data()),
                                     static_cast<qsizetype>(datagram.size()));
        };
        m_owner.onLinkDown = [this](const LinkError& linkError) {
            // Counted instead of flagged, so that a second report of the same failure shows.
            ++m_linkDowns;
            m_linkError = linkError;
        };
        m_client.SetLocalPort(0);
    }

    // Also called where it has to fail: on a link that is already open and with a local port the
    // system refuses.
    bool Connect()
    {
        return m_client.ConnectUdp(m_owner, QStringLiteral("127.0.0.1"), DevicePort());
    }
    QString DevicePort() const { return QString::number(m_device.UdpPort()); }

    // Members are destroyed in reverse order, so the client goes before the device, the window and
    // the owner it works with.
    DeviceSimulator m_device;
    QObject m_window;
    NetLinkOwner m_owner;
    CSocClt m_client;
    std::vector<QByteArray> m_datagrams;
    bool m_offUiThread = false;
    int m_linkDowns = 0;
    LinkError m_linkError;
};

TEST_F(UdpLinkTest, EachFrameArrivesAsOneDatagramByteForByte)
{
    ASSERT_TRUE(Connect());
    EXPECT_EQ(ntohs(m_client.DeviceAddress().sin_port), m_device.UdpPort());
    EXPECT_EQ(ntohl(m_client.DeviceAddress().sin_addr.s_addr), INADDR_LOOPBACK);

    QByteArray longFrame(1200, '\x5A');
    longFrame[0] = '\xEA';
    const std::vector<QByteArray> frames = {kHello, longFrame, HexBytes("31")};
    for (const QByteArray& frame : frames) {
        EXPECT_TRUE(m_client.SendBytes(frame));
    }
    // Both refused sends come between the good frames and the marker, so a datagram sent by
    // mistake would show up in the final comparison.
    EXPECT_FALSE(m_client.SendBytes(QByteArray())) << "a count of 0 sends nothing";
    EXPECT_FALSE(m_client.SendBytes(QByteArray(CSocketComm::kMaxDatagram + 1, 'x')));
    ASSERT_TRUE(m_device.WaitForFrames(frames.size(), 5000));
    ClientWrites writes{m_client};
    // The marker is sent last. Once the device has it, earlier datagrams have arrived too, and
    // comparing the whole list also proves that nothing extra came.
    ASSERT_TRUE(SpinUntilDelivered(writes, m_device));
    EXPECT_EQ(m_device.Frames(), frames);
}

TEST_F(UdpLinkTest, RepliesReachTheUiThreadOneDatagramPerCall)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {{kAnswer}}});
    // The eight bytes of the reply are cut into datagrams of 3, 3 and the remaining 2, which the
    // link must not join again.
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 05")), {{kHello, 0, {3, 3}, 5}}});
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(m_client.SendBytes(kHello));
    ASSERT_TRUE(SpinEventLoop([&] { return !m_datagrams.empty(); }));
    EXPECT_EQ(m_datagrams[0], kAnswer);

    ASSERT_TRUE(m_client.SendBytes(HexBytes("E9 01 05 00 00 EF 0D 0A")));
    // One answer from the first exchange and three pieces from the second make four.
    ASSERT_TRUE(SpinEventLoop([&] { return m_datagrams.size() >= 4; }));
    EXPECT_EQ(m_datagrams[1], kHello.left(3));
    EXPECT_EQ(m_datagrams[2], kHello.mid(3, 3));
    EXPECT_EQ(m_datagrams[3], kHello.mid(6));
    EXPECT_FALSE(m_offUiThread);
}

TEST_F(UdpLinkTest, StoppingEndsTheReaderAtOnceAndNothingArrivesAfter)
{
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {{kAnswer}, {kAnswer}}});
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(m_client.SendBytes(kHello));
    // Both answers are received and wait for the UI thread, which has not spun yet.
    ASSERT_TRUE(m_device.WaitUntilSent(5000));
    // Equal datagrams may merge while they wait.
    ASSERT_TRUE(WaitWithoutEvents([this] {
        return m_client.Link().ReceivedWaiting() + m_client.Link().ReceiveCounts().coalesced >= 2;
    }));

    QElapsedTimer timer;
    timer.start();
    m_client.Link().StopComm();
    // A stop that left the reader blocked in its receive would hang here or run past the limit.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(m_client.Link().IsOpen());
    EXPECT_FALSE(m_client.Link().IsStarted());
    // Gives a delivery that was already queued its chance to run; the list has to stay empty all
    // the same.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_TRUE(m_datagrams.empty());
    EXPECT_EQ(m_linkDowns, 0) << "a stop by the owner is no link failure";
    EXPECT_FALSE(m_client.SendBytes(kHello));
}

TEST_F(UdpLinkTest, AHandlerThatStopsTheLinkNeitherDeadlocksNorGetsMore)
{
    m_owner.onDatagram = [this](std::span<const std::uint8_t> datagram) {
        m_datagrams.emplace_back(reinterpret_cast<const char*>(datagram.data()),
                                 static_cast<qsizetype>(datagram.size()));
        // The stop runs inside the link's own callback, so it must not wait for that callback to
        // finish.
        m_client.Link().StopComm();
    };
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {{kAnswer}, {kAnswer}}});
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(m_client.SendBytes(kHello));
    ASSERT_TRUE(SpinEventLoop([&] { return !m_datagrams.empty(); }));
    // The second answer may still be queued after the first call; running the queue shows that it
    // is dropped.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_datagrams.size(), 1U);
    EXPECT_FALSE(m_client.Link().IsOpen());

    // The same local port is free again at once: the socket closed with the stop.
    const int localPort = UnusedLoopbackPort();
    m_client.SetLocalPort(localPort);
    // Connecting the same client again also shows that a stopped link can be reused.
    ASSERT_TRUE(Connect());
    EXPECT_EQ(m_client.Link().BoundLocalPort(), localPort);
}

// The device's link and a fusion controller's bind the same local port, each connected to its
// own peer: each link takes only its own peer's datagrams.
TEST_F(UdpLinkTest, TwoLinksShareALocalPortAndEachHearsOnlyItsPeer)
{
    ASSERT_TRUE(Connect());
    // The first link got its port from the system, so the number is known only after connecting.
    const int localPort = m_client.Link().BoundLocalPort();
    DeviceSimulator controller;
    ASSERT_TRUE(controller.ListenUdp());
    // Declared before the second client and therefore destroyed after it, since the handler writes
    // into this list by reference.
    std::vector<QByteArray> controllerDatagrams;
    NetLinkOwner owner;
    owner.window = &m_window;
    owner.onDatagram = [&controllerDatagrams](std::span<const std::uint8_t> datagram) {
        controllerDatagrams.emplace_back(reinterpret_cast<const char*>(datagram.data()),
                                         static_cast<qsizetype>(datagram.size()));
    };
    CSocClt second;
    second.SetLocalPort(localPort);
    ASSERT_TRUE(second.ConnectUdp(owner, QStringLiteral("127.0.0.1"),
                                  QString::number(controller.UdpPort())));
    EXPECT_EQ(second.Link().BoundLocalPort(), localPort);

    // Differs from the device's answer in its fourth byte and checksum, so an answer that reached
    // the wrong link would be noticed.
    const QByteArray controllerAnswer = HexBytes("E9 01 01 1A 00 05 0D 0A");
    m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {{kAnswer}}});
    controller.AddRule({FramePattern(QStringLiteral("E9 01 01")), {{controllerAnswer}}});
    ASSERT_TRUE(m_client.SendBytes(kHello));
    ASSERT_TRUE(second.SendBytes(kHello));
    ASSERT_TRUE(
        SpinEventLoop([&] { return !m_datagrams.empty() && !controllerDatagrams.empty(); }));
    EXPECT_EQ(m_datagrams, std::vector<QByteArray>{kAnswer});
    EXPECT_EQ(controllerDatagrams, std::vector<QByteArray>{controllerAnswer});
}

TEST_F(UdpLinkTest, AReceiveErrorEndsTheReaderAndTellsTheUiThreadOnce)
{
    // Connecting a UDP socket only sets the peer address, so it succeeds although nothing listens
    // on that port.
    ASSERT_TRUE(m_client.ConnectUdp(m_owner, QStringLiteral("127.0.0.1"),
                                    QString::number(UnusedLoopbackPort())));
    // Nobody listens: the port-unreachable answer comes back as a receive error.
    ASSERT_TRUE(m_client.SendBytes(kHello));
    ASSERT_TRUE(SpinEventLoop([&] { return m_linkDowns > 0; }));
    // Runs whatever is still queued, so that a second report would be counted before the
    // comparison with 1.
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_linkDowns, 1);
    EXPECT_STREQ(m_linkError.call, "recv()");
    EXPECT_EQ(m_linkError.errorCode, ECONNREFUSED);
    EXPECT_FALSE(m_client.Link().IsOpen());
    EXPECT_FALSE(m_client.Link().IsStarted());
}

TEST_F(UdpLinkTest, AnEmptyDatagramIsPassedOverAndTheLinkLivesOn)
{
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(m_client.SendBytes(kHello)); // the device learns where the console is
    ASSERT_TRUE(m_device.WaitForFrames(1, 5000));
    // For an empty datagram recv() returns 0, which on a UDP socket is neither an error nor the
    // end of a stream.
    m_device.Send({QByteArray()});
    m_device.Send({kAnswer, 20});
    // The answer sent after the empty datagram proves that the reader is still receiving.
    ASSERT_TRUE(SpinEventLoop([&] { return !m_datagrams.empty(); }));
    EXPECT_EQ(m_datagrams, std::vector<QByteArray>{kAnswer});
    EXPECT_EQ(m_linkDowns, 0);
    EXPECT_TRUE(m_client.Link().IsStarted());
}

TEST_F(UdpLinkTest, ConnectFailsCleanlyOnTextsThatNameNothing)
{
    struct Case
    {
        const char* name;
        const char* address;
        const char* local;
        const char* port;
    };
    // Each row has exactly one unusable text, so the failure can be traced to it. The rows share
    // one client, and each attempt has to leave it closed for the next.
    const Case cases[] = {
        {"port 0", "127.0.0.1", "", "0"},
        {"port beyond 65535", "127.0.0.1", "", "70000"},
        {"no such service", "127.0.0.1", "", "no-such-service"},
        {"empty address", "", "", "1001"},
        {"the any address", "0.0.0.0", "", "1001"},
        {"local address not dotted", "127.0.0.1", "adapter", "1001"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m_client.ConnectUdpFrom(m_owner, QLatin1String(c.address),
                                             QLatin1String(c.local), QLatin1String(c.port)))
            << c.name;
        EXPECT_FALSE(m_client.Link().IsOpen()) << c.name;
    }

    // After six failures the same client still connects, this time with a host name for the device
    // and a dotted local address.
    ASSERT_TRUE(m_client.ConnectUdpFrom(m_owner, QStringLiteral("localhost"),
                                        QStringLiteral("127.0.0.1"), DevicePort()));
    const int boundPort = m_client.Link().BoundLocalPort();
    EXPECT_FALSE(Connect()) << "the link is open";
    EXPECT_EQ(m_client.Link().BoundLocalPort(), boundPort) << "the open socket is untouched";
    // An answer over the first socket shows that the refused second connect did not disturb its
    // reader either.
    m_device.AddRule({FramePattern(QStringLiteral("E9")), {{kAnswer}}});
    ASSERT_TRUE(m_client.SendBytes(kHello));
    EXPECT_TRUE(SpinEventLoop([&] { return !m_datagrams.empty(); }));
}

TEST_F(UdpLinkTest, APortTextThatNamesAServiceIsLookedUp)
{
    if (!QFile::exists(QStringLiteral("/etc/services"))) {
        GTEST_SKIP() << "no /etc/services";
    }
    // Connecting sends nothing; the echo service is only a name to resolve.
    ASSERT_TRUE(m_client.ConnectUdp(m_owner, QStringLiteral("127.0.0.1"), QStringLiteral("echo")));
    // The registered port of echo is 7, while the port text stays as it was given and is not
    // replaced by the number.
    EXPECT_EQ(ntohs(m_client.DeviceAddress().sin_port), 7);
    EXPECT_EQ(m_client.PortText(), QLatin1String("echo"));
    EXPECT_EQ(m_client.Mode(), CSocClt::kModeUdp);
}

TEST(UdpLocalPort, IsReadFromTheConnectionSettingsWith1001AsDefault)
{
    TestDataFolder folder;
    EXPECT_EQ(UdpLocalPort::Read(), 1001);
    folder.Write(QStringLiteral("Config/Config.ini"), "[CONNECT_CONFIG]\nLocalPort=41001\n");
    EXPECT_EQ(UdpLocalPort::Read(), 41001);
    folder.Write(QStringLiteral("Config/Config.ini"), "[CONNECT_CONFIG]\nLocalPort=70000\n");
    // 70000 does not fit a port. It gives the default and is not cut to 16 bits, which would be
    // 4464.
    EXPECT_EQ(UdpLocalPort::Read(), 1001);
    // Created while the file still holds the unusable value, so the client's own default has to
    // come out as 1001 too.
    CSocClt client;
    EXPECT_EQ(client.LocalPort(), 1001);
}

// Lowers the privilege to bind ports below the system's unprivileged start in the calling thread,
// for the life of the object.
class WithoutBindPrivilege
{
public:
    WithoutBindPrivilege()
    {
        // If the current sets cannot be read, m_changed stays false and the destructor leaves the
        // thread alone.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) {
            return;
        }
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // Only the effective bit is cleared. The permitted set keeps it, which is what allows the
        // destructor to raise it again.
        lowered[0].effective &= ~(1U << CAP_NET_BIND_SERVICE);
        m_changed = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutBindPrivilege()
    {
        if (m_changed) {
            ::syscall(SYS_capset, &m_header, m_saved);
        }
    }
    // A copy would restore the saved sets a second time, at the end of its own life.
    WithoutBindPrivilege(const WithoutBindPrivilege&) = delete;
    WithoutBindPrivilege& operator=(const WithoutBindPrivilege&) = delete;

    // Asks the kernel instead of relying on m_changed. A failed query counts as still privileged,
    // so the test is skipped and does not run on a guess.
    bool StillPrivileged() const
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        return ::syscall(SYS_capget, &header, data) != 0 ||
               (data[0].effective & (1U << CAP_NET_BIND_SERVICE)) != 0;
    }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the capability interface splits its 64 bits over two structures, so the calls
    // need room for both.
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};

int UnprivilegedPortStart()
{
    QFile file(QStringLiteral("/proc/sys/net/ipv4/ip_unprivileged_port_start"));
    // Falls back to 1024, the usual Linux start of the unprivileged ports, when the setting cannot
    // be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 1024;
}

TEST_F(UdpLinkTest, ARefusedBindIsReportedWithItsCauseAndShowsNothing)
{
    // Never 1001 itself: that port belongs to the console.
    constexpr int kPrivilegedPort = 1000;
    // With the usual start of 1024, port 1000 is privileged and the test goes on; with a start of
    // 0 any process may bind it, and no refusal could be provoked.
    if (UnprivilegedPortStart() <= kPrivilegedPort) {
        GTEST_SKIP() << "every port is unprivileged here (ip_unprivileged_port_start)";
    }
    // Stays in scope to the end of the test, so both attempts to bind below run without the
    // privilege.
    const WithoutBindPrivilege unprivileged;
    if (unprivileged.StillPrivileged()) {
        GTEST_SKIP() << "cannot lower CAP_NET_BIND_SERVICE";
    }
    RecordingMessageBox boxes;

    m_client.SetLocalPort(kPrivilegedPort);
    EXPECT_FALSE(Connect());
    EXPECT_FALSE(m_client.Link().IsOpen());
    EXPECT_STREQ(m_client.LastFailure().call, "bind()");
    EXPECT_EQ(m_client.LastFailure().errorCode, EACCES);

    // The device link names the reason and the port; the session explains it to the operator.
    UdpLink link;
    // Opens the lower layer directly with the same port and no handlers, to check the detailed
    // error it returns.
    const std::optional<LinkOpenError> error = link.Open(
        UdpLinkSettings{QStringLiteral("127.0.0.1"), DevicePort(), QString(), kPrivilegedPort},
        {&m_window, {}, {}});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, LinkOpenError::Reason::LocalPortRefused);
    EXPECT_EQ(error->call, QLatin1String("bind()"));
    EXPECT_EQ(error->errorCode, EACCES);
    EXPECT_EQ(error->port, kPrivilegedPort);
    EXPECT_FALSE(link.IsOpen());
    // The recorder was set up before the first attempt, so this covers the client as well as the
    // bare link.
    EXPECT_TRUE(boxes.Requests().empty()) << "a transport shows no message box";
}

// A socket of the test's own that plays the device: it sends from a loopback port and can vanish,
// so that the console's next datagram comes back as port-unreachable.
class LoopbackPeer
{
public:
    LoopbackPeer() : m_fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        // Port 0 lets the system choose; getsockname() then writes the chosen port into the same
        // structure.
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackPeer() { Vanish(); }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return m_port; }
    bool SendTo(int port, const QByteArray& bytes) const
    {
        const sockaddr_in to = Loopback(port);
        // True only if the whole datagram was handed over; an error gives -1, which equals no
        // size.
        return ::sendto(m_fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0,
                        reinterpret_cast<const sockaddr*>(&to), sizeof to) == bytes.size();
    }
    void Vanish()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            // Marks the socket as gone, so that the destructor after an explicit call does not
            // close a descriptor number that may belong to something else by then.
            m_fd = -1;
        }
    }

private:
    static sockaddr_in Loopback(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }

    int m_fd;
    int m_port = 0;
};

TEST_F(UdpLinkTest, APortUnreachableErrorEndsTheLinkOnceWhoeverTakesIt)
{
    LoopbackPeer peer;
    // The first datagram after the peer vanished comes back as port-unreachable; the reader's
    // receive or the handler's next send takes the error off the socket, whichever comes first.
    int handled = 0;
    m_owner.onDatagram = [&](std::span<const std::uint8_t>) {
        ++handled;
        // The order matters: the socket has to be closed before the send, or the datagram would be
        // accepted and no error would come back.
        peer.Vanish();
        m_client.SendBytes(kHello);
    };
    ASSERT_TRUE(
        m_client.ConnectUdp(m_owner, QStringLiteral("127.0.0.1"), QString::number(peer.Port())));
    // The peer speaks first, from the port the console is connected to, so the link accepts the
    // datagram and the handler runs.
    ASSERT_TRUE(peer.SendTo(m_client.Link().BoundLocalPort(), kAnswer));
    ASSERT_TRUE(SpinEventLoop([&] { return handled > 0; }));
    ASSERT_EQ(handled, 1);

    EXPECT_TRUE(SpinEventLoop([&] { return m_linkDowns > 0; }));
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(m_linkDowns, 1);
    // Either call may meet the error first, so both names are valid, but the error code is the
    // same and the report comes only once.
    EXPECT_TRUE(std::string_view(m_linkError.call) == "send()" ||
                std::string_view(m_linkError.call) == "recv()")
        << m_linkError.call;
    EXPECT_EQ(m_linkError.errorCode, ECONNREFUSED);
    EXPECT_FALSE(m_client.Link().IsOpen());
}

} // namespace
