#include "preview/PreviewController.h"

#include "LoopbackPort.h"
#include "SpinEventLoop.h"
#include "WallStream.h"
#include "preview/MonitorReceiver.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

bool Alive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// The wall stream as the device sends it, from 127.0.0.1 to wallfeed on 127.0.0.1:port: data
// packets of 1530 bytes; a frame ends with the frame mark.
class WallStreamPeer
{
public:
    explicit WallStreamPeer(int port) : m_fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(std::uint16_t(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(m_fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        Mark();
    }
    ~WallStreamPeer() { ::close(m_fd); }
    WallStreamPeer(const WallStreamPeer&) = delete;
    WallStreamPeer& operator=(const WallStreamPeer&) = delete;

    // The first count bytes of frame (B,G,R), without the mark that ends it.
    void Data(const std::vector<std::uint8_t>& frame, std::size_t count)
    {
        for (std::size_t offset = 0; offset < count; offset += 1530) {
            const std::size_t length = std::min<std::size_t>(1530, count - offset);
            const auto header =
                wallstream::DataHeader(std::uint32_t(offset), std::uint16_t(length));
            std::vector<std::uint8_t> packet(header.begin(), header.end());
            packet.insert(packet.end(), frame.begin() + std::ptrdiff_t(offset),
                          frame.begin() + std::ptrdiff_t(offset + length));
            ::send(m_fd, packet.data(), packet.size(), 0);
            // Loopback drops what the receiver's buffer cannot take: a short pause now and then.
            if ((offset / 1530) % 64 == 63) {
                ::usleep(200);
            }
        }
    }
    void Frame(const std::vector<std::uint8_t>& frame)
    {
        Data(frame, frame.size());
        Mark();
    }
    void Mark() { ::send(m_fd, "\x01", 1, 0); }

    // Sends frame again until shown() holds (wallfeed binds its port after it connected to the
    // hand-off, so the first frames may find no one), at most 20 times, half a second apart.
    template <class Predicate>
    bool FrameUntil(const std::vector<std::uint8_t>& frame, Predicate shown)
    {
        for (int i = 0; i < 20 && !shown(); ++i) {
            Frame(frame);
            SpinEventLoop(shown, 500);
        }
        return shown();
    }

private:
    int m_fd;
};

// A 320 x 1920 frame of three bars from left to right, red, green and blue, in B,G,R bytes.
std::vector<std::uint8_t> BarsFrame()
{
    std::vector<std::uint8_t> frame(wallstream::kFrameBytes);
    for (std::size_t pixel = 0; pixel < std::size_t(320) * 1920; ++pixel) {
        const std::size_t bar = (pixel % 320) * 3 / 320;
        frame[pixel * 3 + 2 - bar] = 255;
    }
    return frame;
}

// Whether any page of the range is mapped in this process.
bool Mapped(const void* address, std::size_t bytes)
{
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = std::uintptr_t(address) & ~(page - 1);
    std::vector<unsigned char> pages((bytes + page - 1) / page + 1);
    return ::mincore(reinterpret_cast<void*>(begin), pages.size() * page, pages.data()) == 0 ||
           errno != ENOMEM;
}

struct Delivered
{
    qint64 sender = 0;
    int tag = 0;
    PreviewPicture picture;
};

class PreviewControllerTest : public testing::Test
{
protected:
    const int m_port = UnusedLoopbackPort();
    std::vector<Delivered> m_delivered;
    PreviewController m_preview{
        PreviewController::Hooks{[this](qint64 sender, int tag, const PreviewPicture& picture) {
                                     // Only the newest is kept, as the preview keeps it: the
                                     // others' slots go back.
                                     if (!m_delivered.empty()) {
                                         m_delivered.back().picture = {};
                                     }
                                     m_delivered.push_back({sender, tag, picture});
                                     return true;
                                 },
                                 {},
                                 [] { return 27; },
                                 QFileInfo(QStringLiteral(WALLFEED_PATH)).path(),
                                 m_port}};
    MonitorReceiver& m_receiver = m_preview.Receiver();
};

TEST_F(PreviewControllerTest, WallfeedGetsTheSocketNameThePortAndTheAddresses)
{
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(m_preview.LastProgram().endsWith(QStringLiteral("/wallfeed")));
    EXPECT_EQ(m_preview.LastArguments(),
              (QStringList{m_preview.SocketName(), QString::number(m_port),
                           QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")}));
    EXPECT_TRUE(m_preview.SocketName().startsWith(
        QStringLiteral("muraline-%1-").arg(QCoreApplication::applicationPid())));
    EXPECT_TRUE(m_receiver.IsRunning());
    EXPECT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 1; }, 5000));
}

TEST_F(PreviewControllerTest, ASecondStartEndsTheFirstProgramAndTheStopEndsTheLast)
{
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    const qint64 first = m_receiver.ProcessId();
    ASSERT_GT(first, 0);
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    const qint64 second = m_receiver.ProcessId();
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_FALSE(Alive(first));
    m_preview.StopMonitorReceiver();
    EXPECT_FALSE(Alive(second));
    EXPECT_EQ(m_receiver.m_startCount, 0);
}

TEST_F(PreviewControllerTest, AProgramThatCannotStartLeavesTheCounterUp)
{
    PreviewController preview(
        PreviewController::Hooks{{}, {}, [] { return 27; }, QStringLiteral("/nonexistent-folder")});
    MonitorReceiver& receiver = preview.Receiver();
    preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(receiver.IsRunning());
    EXPECT_EQ(receiver.m_startCount, 1);
    preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(receiver.m_startCount, 2);
    preview.StopMonitorReceiver();
    EXPECT_EQ(receiver.m_startCount, 0);
}

TEST_F(PreviewControllerTest, AReceiverThatEndedByItselfIsStartedAgainByTheNextStart)
{
    auto ended = std::make_unique<QProcess>();
    ended->start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended->waitForFinished(5000));
    m_receiver.Adopt(std::move(ended));
    ASSERT_TRUE(m_receiver.HasEnded());
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(m_receiver.IsRunning());
    EXPECT_EQ(m_receiver.m_startCount, 1);
    EXPECT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 1; }, 5000));
}

TEST_F(PreviewControllerTest, ClosingStopsARunningMonitorReceiver)
{
    std::optional<PreviewController> preview(std::in_place, PreviewController::Hooks{});
    EXPECT_EQ(preview->Display(), nullptr);
    auto receiver = std::make_unique<QProcess>();
    receiver->start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(receiver->waitForStarted(5000));
    const qint64 pid = receiver->processId();
    preview->Receiver().Adopt(std::move(receiver));
    EXPECT_EQ(preview->Receiver().m_startCount, 1);
    preview.reset();
    EXPECT_FALSE(Alive(pid)) << "the receiver outlived the preview";
}

TEST_F(PreviewControllerTest, TheMonitorStreamNeedsAUnicastCardAddress)
{
    for (const char* refused : {"0.0.0.0", "255.255.255.255", "224.0.0.1", "239.1.2.3", "1.2.3",
                                "1.2.3.4.5", "a.b.c.d", "256.1.1.1", ""}) {
        EXPECT_FALSE(m_preview.StartMonitorStream(QString::fromLatin1(refused))) << refused;
    }
    EXPECT_TRUE(m_preview.LastProgram().isEmpty());
}

TEST_F(PreviewControllerTest, TheListenerFeedsTheHandOffEntryWithFramesOfTheStartedWallfeed)
{
    const int port = UnusedLoopbackPort();
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 1; }, 5000));
    // A wallfeed that the test starts itself is refused by the listener: the controller did not
    // start it.
    QProcess stranger;
    stranger.start(m_preview.LastProgram(),
                   {m_preview.SocketName(), QString::number(port), QStringLiteral("127.0.0.1"),
                    QStringLiteral("127.0.0.1")});
    ASSERT_TRUE(stranger.waitForStarted(5000));
    EXPECT_TRUE(SpinEventLoop([this] { return m_preview.Listener().Refused() == 1; }, 5000));
    EXPECT_TRUE(stranger.waitForFinished(3000)); // refused, it ends at its next tick
    const qint64 started = m_receiver.ProcessId();
    ASSERT_EQ(QProcess::execute(QStringLiteral("python3"),
                                {QStringLiteral(SOURCE_DIR "/../receivers/wall_stream_sender.py"),
                                 QString::number(m_port), QStringLiteral("--frames"),
                                 QStringLiteral("2")}),
              0);
    ASSERT_TRUE(SpinEventLoop([this] { return m_delivered.size() >= 2; }, 10000));
    for (const Delivered& d : m_delivered) {
        EXPECT_EQ(d.sender, started);
        EXPECT_EQ(d.tag, 1);
    }
    const PreviewPicture& last = m_delivered.back().picture;
    ASSERT_EQ(last.Width(), 320);
    ASSERT_EQ(last.Height(), 1920);
    EXPECT_EQ(last.Bytes(), 1843200);
    const std::uint8_t* p = last.Image().constScanLine(1000) + 100 * 3;
    EXPECT_EQ(p[0], 100);        // blue = x
    EXPECT_EQ(p[1], 1000 & 255); // green = y
}

// wallfeed killed while it writes its next frame: the picture the preview holds stays whole and
// readable after its peer closed (the mapping lives as long as the picture), and goes with the
// next receiver's first frame.
TEST_F(PreviewControllerTest, AReceiverKilledMidFrameLeavesTheLastPictureUntilTheNextReceiver)
{
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 1; }, 5000));
    const std::vector<std::uint8_t> bars = BarsFrame();
    {
        WallStreamPeer device(m_port);
        ASSERT_TRUE(device.FrameUntil(bars, [this] { return !m_delivered.empty(); }));
        // Half of a frame of black: wallfeed is writing it into its slot when it dies.
        device.Data(std::vector<std::uint8_t>(wallstream::kFrameBytes, 0), bars.size() / 2);
    }
    PreviewPicture last = m_delivered.back().picture;
    ASSERT_EQ(last.Bytes(), qsizetype(bars.size()));
    ASSERT_EQ(::kill(pid_t(m_receiver.ProcessId()), SIGKILL), 0);
    ASSERT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 0; }, 5000));
    EXPECT_EQ(m_preview.Listener().HeldSlots(), 0);

    // Every byte of the picture, read after the peer went: as the receiver wrote it.
    const std::uint8_t* pixels = last.Image().constBits();
    EXPECT_TRUE(std::equal(bars.begin(), bars.end(), pixels));
    EXPECT_EQ(last.Image().pixel(10, 100), qRgb(255, 0, 0));

    m_preview.StopMonitorReceiver();
    m_preview.StartWallVideoReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(SpinEventLoop([this] { return m_preview.Listener().PeerCount() == 1; }, 5000));
    const std::size_t before = m_delivered.size();
    WallStreamPeer device(m_port);
    ASSERT_TRUE(device.FrameUntil(std::vector<std::uint8_t>(wallstream::kFrameBytes, 0x40),
                                  [&] { return m_delivered.size() > before; }));
    EXPECT_NE(m_delivered.back().picture.Image().constBits(), pixels);
    EXPECT_TRUE(Mapped(pixels, bars.size()));
    last = {};
    EXPECT_FALSE(Mapped(pixels, bars.size())) << "the dead receiver's ring stayed mapped";
}

} // namespace
