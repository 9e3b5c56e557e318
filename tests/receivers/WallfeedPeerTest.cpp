/*
 * Runs the real wallfeed program between a Python sender and a listener in the test process. The
 * sender's datagrams go to wallfeed on a loopback port, wallfeed hands whole frames to the
 * listener, and the listener's callback stores copies in m_shown. Nothing arrives by itself: the
 * tests must turn the loop with PumpUntil after sending. The last two tests check that wallfeed
 * ends by itself when it has no one to hand frames to.
 */
#include "HandOffListener.h"
#include "LoopbackPort.h"
#include "WallStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

namespace {

struct Shown
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;
};

// The listener is opened before wallfeed starts, because its name is the first argument on
// wallfeed's command line.
class WallfeedPeer : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(m_listener.Listen(), ""); }
    void TearDown() override
    {
        m_wallfeed.terminate();
        // Gives the program two seconds to end on request and only then kills it, so no process is
        // left holding the port for the next test.
        if (!m_wallfeed.waitForFinished(2000)) {
            m_wallfeed.kill();
            m_wallfeed.waitForFinished(2000);
        }
    }
    // Serves the listener and the Qt events by turns until done holds or the time is up. done is
    // asked once more at the end, so it must be free of side effects.
    template <typename Done>
    bool PumpUntil(Done done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < timeoutMs) {
            m_listener.PollOnce(50);
            QCoreApplication::processEvents();
        }
        return done();
    }
    bool StartWallfeed(int port, const QString& device = QStringLiteral("127.0.0.1"))
    {
        m_wallfeed.setProgram(QStringLiteral(WALLFEED_PATH));
        m_wallfeed.setArguments({QString::fromStdString(m_listener.Name()), QString::number(port),
                                 QStringLiteral("127.0.0.1"), device});
        m_wallfeed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_wallfeed.start();
        // Waiting for the peer makes sure that wallfeed is attached before the first datagram is
        // sent.
        return m_wallfeed.waitForStarted(5000) &&
               PumpUntil([this] { return m_listener.PeerCount() == 1; }, 5000);
    }
    int Send(int port, int frames, const QString& source = QStringLiteral("127.0.0.1"))
    {
        // Blocks until the sender has ended, and the listener is not polled meanwhile. The result
        // is the sender's exit code, 0 for success.
        return QProcess::execute(QStringLiteral("python3"),
                                 {QStringLiteral(SOURCE_DIR "/wall_stream_sender.py"),
                                  QString::number(port), QStringLiteral("--frames"),
                                  QString::number(frames), QStringLiteral("--source"), source});
    }

    QProcess m_wallfeed;
    std::vector<Shown> m_shown;
    // Declared last, so it is destroyed before the process and the list its callbacks use. The
    // first callback accepts wallfeed's process id and no other.
    handoff::HandOffListener m_listener{
        [this](qint64 pid) { return pid == m_wallfeed.processId(); },
        [this](const handoff::ReceivedFrame& frame) {
            m_shown.push_back(
                {frame.notice.width, frame.notice.height,
                 std::vector<std::uint8_t>(frame.pixels.begin(), frame.pixels.end())});
        },
        1920 * 1080 * 3};
};

TEST_F(WallfeedPeer, RecordedFramesReachTheListenerWithTheirPixels)
{
    const int port = UnusedLoopbackPort();
    ASSERT_TRUE(StartWallfeed(port));
    ASSERT_EQ(Send(port, 3), 0);
    ASSERT_TRUE(PumpUntil([this] { return m_shown.size() >= 3; }, 10000))
        << m_shown.size() << " frames shown";
    for (std::size_t f = 0; f < 3; ++f) {
        const Shown& frame = m_shown[f];
        ASSERT_EQ(frame.width, 320u);
        ASSERT_EQ(frame.height, 1920u);
        ASSERT_EQ(frame.pixels.size(), 1843200u);
        const auto pixel = [&](int x, int y) {
            // Rows follow each other without padding, three bytes to a pixel: position (100, 1000)
            // starts at byte 960300.
            const std::size_t at = (std::size_t(y) * 320 + std::size_t(x)) * 3;
            return std::vector<int>{frame.pixels[at], frame.pixels[at + 1], frame.pixels[at + 2]};
        };
        // Red tells the frames apart: 7, 47 and 87 for the three of them. Blue and green hold the
        // low byte of x and y, so 1000 becomes 232 and 1919 becomes 127.
        const int red = int((40 * f + 7) & 255);
        // B, G, R at three positions: the first pixel, one in the middle, the last.
        EXPECT_EQ(pixel(0, 0), (std::vector<int>{0, 0, red}));
        EXPECT_EQ(pixel(100, 1000), (std::vector<int>{100, 1000 & 255, red}));
        EXPECT_EQ(pixel(319, 1919), (std::vector<int>{319 & 255, 1919 & 255, red}));
    }
}

TEST_F(WallfeedPeer, DatagramsFromAnotherAddressThanTheDeviceAreDropped)
{
    const int port = UnusedLoopbackPort();
    ASSERT_TRUE(StartWallfeed(port));
    ASSERT_EQ(Send(port, 2, QStringLiteral("127.0.0.2")), 0);
    // A frame from the device behind them marks the end: it is the only one shown.
    ASSERT_EQ(Send(port, 1), 0);
    ASSERT_TRUE(PumpUntil([this] { return !m_shown.empty(); }, 10000));
    EXPECT_EQ(m_shown.size(), 1u);
}

TEST_F(WallfeedPeer, WallfeedEndsWhenTheMainProgramClosesTheHandOff)
{
    const int port = UnusedLoopbackPort();
    ASSERT_TRUE(StartWallfeed(port));
    m_listener.Close();
    // The next 1000 ms tick finds the peer gone.
    EXPECT_TRUE(m_wallfeed.waitForFinished(10000));
}

TEST_F(WallfeedPeer, WithoutASocketNameWallfeedEndsAtItsFirstTick)
{
    // StartWallfeed cannot be used here, since it waits for a peer and a wallfeed without a name
    // never attaches to the listener.
    m_wallfeed.setProgram(QStringLiteral(WALLFEED_PATH));
    m_wallfeed.setArguments({QStringLiteral("0"), QString::number(UnusedLoopbackPort()),
                             QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")});
    m_wallfeed.start();
    ASSERT_TRUE(m_wallfeed.waitForStarted(5000));
    EXPECT_TRUE(m_wallfeed.waitForFinished(10000));
}

} // namespace
