/*
 * Runs the simulator against real loopback sockets and a pty pair, with the test playing the
 * console. The tests check what is recorded, when and in which pieces replies come back, and that
 * markers are noted without entering the record. The pty parts are skipped where no pair can be
 * made. Receiving has time limits throughout, so a missing reply fails a test and does not hang
 * it.
 */
#include "DeviceSimulator.h"

#include "HexBytes.h"
#include "PtyPair.h"

#include <QElapsedTimer>
#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A plain UDP socket on loopback, connected to the simulator: the console as the simulator sees it.
class LoopbackClient
{
public:
    // Connecting a UDP socket fixes its peer: Send needs no address, and Receive gets datagrams
    // from the simulator alone.
    explicit LoopbackClient(int devicePort)
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in device{};
        device.sin_family = AF_INET;
        device.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        device.sin_port = htons(static_cast<std::uint16_t>(devicePort));
        ::connect(m_fd, reinterpret_cast<sockaddr*>(&device), sizeof device);
    }
    ~LoopbackClient() { ::close(m_fd); }

    void Send(const QByteArray& bytes) const
    {
        ::send(m_fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0);
    }

    // The next datagram, or nothing within timeoutMs.
    std::optional<QByteArray> Receive(int timeoutMs) const
    {
        pollfd fd{m_fd, POLLIN, 0};
        // Both a timeout (0) and an error (-1) count as nothing received.
        if (::poll(&fd, 1, timeoutMs) != 1) {
            return std::nullopt;
        }
        QByteArray bytes(65536, '\0');
        const ssize_t count = ::recv(m_fd, bytes.data(), static_cast<std::size_t>(bytes.size()), 0);
        // An empty datagram comes back as an empty array, which is not the same as no datagram.
        return count < 0 ? std::nullopt : std::optional<QByteArray>(bytes.left(count));
    }

private:
    int m_fd = -1;
};

// The byte before 0D 0A is the low byte of the sum: E9+01+01 = EB here, and E9+01+01+19 = 104, so
// 04, in the answer.
const QByteArray kHello = HexBytes("E9 01 01 00 00 EB 0D 0A");
const QByteArray kAnswer = HexBytes("E9 01 01 19 00 04 0D 0A");

} // namespace

TEST(DeviceSimulator, RecordsDatagramsAndAnswersThemWithDelaysAndSplits)
{
    DeviceSimulator device;
    QString error;
    ASSERT_TRUE(device.ListenUdp(&error)) << error.toStdString();
    const QByteArray state = HexBytes("EA 01 05 00 0C 01 02 03 04 FF 0D 0A");
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {{kAnswer}}});
    // The 12 bytes of state leave as 5 after 50 ms, 4 after 60 ms and the last 3 after 70 ms.
    device.AddRule(
        {FramePattern(QStringLiteral("E9 01 05")), {{state, 50, {5, 4}, 10}, {HexBytes("55")}}});
    device.AddRule({FramePattern(QStringLiteral("E9 01 F8"))}); // silence

    LoopbackClient console(device.UdpPort());
    console.Send(kHello);
    EXPECT_EQ(console.Receive(2000), kAnswer);

    QElapsedTimer timer;
    timer.start();
    console.Send(HexBytes("E9 01 05 00 00 EF 0D 0A"));
    // The garbage byte has no delay, so it overtakes the delayed, split reply.
    EXPECT_EQ(console.Receive(2000), HexBytes("55"));
    EXPECT_EQ(console.Receive(2000), state.left(5));
    // Slightly under the delay of 50 ms, to leave room for rounding in the timers.
    EXPECT_GE(timer.elapsed(), 45);
    EXPECT_EQ(console.Receive(2000), state.mid(5, 4));
    EXPECT_EQ(console.Receive(2000), state.mid(9));

    console.Send(HexBytes("E9 01 F8 00 00 E2 0D 0A"));
    // A silent rule still records its frame. Waiting for it first makes the 100 ms of silence
    // below start after the device has read the frame.
    ASSERT_TRUE(device.WaitForFrames(3, 15000));
    EXPECT_FALSE(console.Receive(100).has_value());
    EXPECT_EQ(device.Frames()[2], HexBytes("E9 01 F8 00 00 E2 0D 0A"));

    device.Send({HexBytes("E9 01 92 00 00 7C 0D 0A")});
    EXPECT_EQ(console.Receive(2000), HexBytes("E9 01 92 00 00 7C 0D 0A"))
        << "own sends go to the last sender";
}

TEST(DeviceSimulator, FramesThePtyStreamAndAnswersOnIt)
{
    PtyPair pty;
    if (!pty.IsReady()) {
        GTEST_SKIP() << pty.Error().toStdString();
    }
    DeviceSimulator device;
    QString error;
    ASSERT_TRUE(device.OpenSerial(pty.DeviceSide(), &error)) << error.toStdString();
    // Three bytes at once and the other five 20 ms later, so the reading loop below has to put the
    // answer together.
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {{kAnswer, 0, {3}, 20}}});

    const int console =
        ::open(QFile::encodeName(pty.ConsoleSide()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(console, 0);
    termios settings{};
    ::tcgetattr(console, &settings);
    // The console side must be raw as well, or the terminal layer could alter the bytes on their
    // way.
    cfmakeraw(&settings);
    ::tcsetattr(console, TCSANOW, &settings);

    // 55 and 31 each count as a frame of their own, which makes the hello the third.
    const QByteArray stream = HexBytes("55 31") + kHello;
    ASSERT_EQ(::write(console, stream.constData(), static_cast<std::size_t>(stream.size())),
              stream.size());
    ASSERT_TRUE(device.WaitForFrames(3, 15000));
    EXPECT_EQ(device.Frames()[2], kHello);
    EXPECT_EQ(device.ReceivedBytes(), stream);

    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // Reads until the answer is complete or 2 seconds have passed, whatever sizes the reads
    // return.
    while (answer.size() < kAnswer.size() && timer.elapsed() < 2000) {
        pollfd fd{console, POLLIN, 0};
        if (::poll(&fd, 1, 100) == 1) {
            char bytes[16];
            const ssize_t count = ::read(console, bytes, sizeof bytes);
            answer.append(bytes, count > 0 ? count : 0);
        }
    }
    EXPECT_EQ(answer, kAnswer);
    ::close(console);
}

// A marker written behind frames arrives after them and stays out of the record, whole or in
// pieces on the pty stream.
TEST(DeviceSimulator, KeepsMarkersOutOfTheRecordAndNotesTheirArrival)
{
    const QByteArray second = HexBytes("E9 01 05 00 00 EF 0D 0A");
    DeviceSimulator udp;
    ASSERT_TRUE(udp.ListenUdp());
    const QByteArray marker = udp.NextMarker();
    // This second marker is never written; it only shows that each call gives a different text.
    EXPECT_NE(udp.NextMarker(), marker);
    EXPECT_FALSE(udp.MarkerArrived(marker));
    LoopbackClient console(udp.UdpPort());
    // The marker goes between two frames, so once the second frame is recorded the marker must
    // have been read too.
    for (const QByteArray& datagram : {kHello, marker, second}) {
        console.Send(datagram);
    }
    ASSERT_TRUE(udp.WaitForFrames(2, 15000));
    EXPECT_TRUE(udp.MarkerArrived(marker));
    EXPECT_EQ(udp.Frames(), (std::vector<QByteArray>{kHello, second}));
    EXPECT_EQ(udp.ReceivedBytes(), kHello + second);

    PtyPair pty;
    if (!pty.IsReady()) {
        GTEST_SKIP() << pty.Error().toStdString();
    }
    DeviceSimulator serial;
    ASSERT_TRUE(serial.OpenSerial(pty.DeviceSide()));
    const QByteArray serialMarker = serial.NextMarker();
    const int line =
        ::open(QFile::encodeName(pty.ConsoleSide()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(line, 0);
    termios settings{};
    ::tcgetattr(line, &settings);
    cfmakeraw(&settings);
    ::tcsetattr(line, TCSANOW, &settings);
    // The marker split inside its head, each piece read before the next is written.
    const auto write = [line](const QByteArray& piece) {
        return ::write(line, piece.constData(), static_cast<std::size_t>(piece.size())) ==
               piece.size();
    };
    // The four bytes "devs" follow a whole frame. They are held back because a marker has been
    // issued and has not arrived, and the frame is recorded without waiting for them.
    ASSERT_TRUE(write(kHello + serialMarker.left(4)));
    ASSERT_TRUE(serial.WaitForFrames(1, 15000));
    // The rest completes the marker, and the frame right behind it in the same write must still be
    // cut out correctly.
    ASSERT_TRUE(write(serialMarker.mid(4) + second));
    ASSERT_TRUE(serial.WaitForFrames(2, 15000));
    EXPECT_TRUE(serial.MarkerArrived(serialMarker));
    EXPECT_EQ(serial.Frames(), (std::vector<QByteArray>{kHello, second}));
    // The stream record must show no trace of the marker, not even the four bytes that came with
    // the first frame.
    EXPECT_EQ(serial.ReceivedBytes(), kHello + second);
    ::close(line);
}
