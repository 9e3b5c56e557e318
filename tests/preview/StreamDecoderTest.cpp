/*
 * Runs the decoder against a local RTSP test server. Each test starts the server, then a decoder
 * whose callback hands its pictures to the fixture, and spins the event loop until enough have
 * been counted or the worker has ended. The tests cover the pixel order and buffer reuse, a stop
 * during a stall, a restart after the server died, and a stream without video. The last one
 * reaches the decoder through the preview controller instead of building it directly.
 */
#include "preview/StreamDecoder.h"

#include "RtspTestServer.h"
#include "SpinEventLoop.h"
#include "preview/MonitorReceiver.h"
#include "preview/PreviewController.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

class StreamDecoderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // An empty string means the server can run here; otherwise the text is the reason shown. A
        // skip in SetUp keeps the test body from running at all.
        const QString missing = RtspTestServer::Unavailable();
        if (!missing.isEmpty()) {
            GTEST_SKIP() << missing.toStdString();
        }
    }
    static bool RedAt(const PreviewPicture& picture, int x, int y)
    {
        // The size is checked first, so that coordinates up to 1919 and 1079 stay inside the
        // picture when the row is read.
        if (picture.Width() != 1920 || picture.Height() != 1080) {
            return false;
        }
        // B,G,R as they lie in the decoder's buffer.
        const std::uint8_t* p = picture.Image().constScanLine(y) + x * 3;
        // Pure red would be 0, 0, 255. The margin of 40 on each channel leaves room for the losses
        // of video coding and colour conversion.
        return p[0] < 40 && p[1] < 40 && p[2] > 215;
    }
    // Counts the pictures and keeps the last, as the preview keeps it.
    void Take(const PreviewPicture& picture)
    {
        ++m_frames;
        m_last = picture;
        // Only the address is noted, for comparing; it does not keep the buffer in use, and the
        // tests never read through it.
        m_buffers.push_back(picture.Image().constBits());
    }

    RtspTestServer m_server;
    std::size_t m_frames = 0;
    PreviewPicture m_last;
    // Where each picture's pixels lay.
    std::vector<const uchar*> m_buffers;
};

TEST_F(StreamDecoderTest, PicturesReachThePreviewEntryInBlueGreenRed)
{
    // The server sends 640x360 while RedAt insists on 1920x1080, so the red checks also show that
    // the picture was scaled up by three.
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(),
                               {QStringLiteral("--pattern"), QStringLiteral("red"),
                                QStringLiteral("--size"), QStringLiteral("640x360")}));
    // The decoder is local to the test, so it is destroyed before the fixture's members that its
    // callback writes to.
    StreamDecoder decoder([this](const PreviewPicture& picture) { Take(picture); });
    decoder.Start(m_server.Url());
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames >= 3; }, 15000));
    EXPECT_TRUE(RedAt(m_last, 0, 0));
    EXPECT_TRUE(RedAt(m_last, 960, 540));
    EXPECT_TRUE(RedAt(m_last, 1919, 1079));
    // A picture held is not decoded into: the pictures after it lie in the decoder's other
    // buffers, none in a copy.
    const PreviewPicture held = m_last;
    // Take adds one address per picture, so this index is where the pictures after the held one
    // begin, and waiting for from + 6 gives at least six to look at.
    const std::size_t from = m_buffers.size();
    ASSERT_TRUE(SpinEventLoop([&] { return m_frames >= from + 6; }, 15000));
    const std::set<const uchar*> later(m_buffers.begin() + std::ptrdiff_t(from), m_buffers.end());
    EXPECT_EQ(later.count(held.Image().constBits()), 0u);
    // The set folds repeated addresses together. With one buffer held, at most kBuffers - 1
    // different ones can be left for the later pictures.
    EXPECT_LE(later.size(), std::size_t(StreamDecoder::kBuffers - 1));
    EXPECT_TRUE(RedAt(held, 960, 540));
    EXPECT_LT(decoder.Stop(), 1000);
}

TEST_F(StreamDecoderTest, AStopDuringAStalledReadReturnsWithinTheBound)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(),
                               {QStringLiteral("--size"), QStringLiteral("320x240")}));
    StreamDecoder decoder([this](const PreviewPicture& picture) { Take(picture); });
    decoder.Start(m_server.Url());
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames >= 2; }, 15000));
    m_server.Pause();
    // No frame for half a second: the decoder waits in a read.
    std::size_t seen = m_frames;
    QElapsedTimer quiet;
    quiet.start();
    EXPECT_TRUE(SpinEventLoop(
        [&] {
            // A picture may still arrive after the pause, so each one restarts the clock: one that
            // comes at 300 ms moves the earliest end of the wait to 800 ms.
            if (m_frames != seen) {
                seen = m_frames;
                quiet.restart();
            }
            return quiet.elapsed() >= 500;
        },
        15000));
    // The worker must still be alive here, or the stop below would have nothing to interrupt and
    // its time would prove nothing.
    EXPECT_TRUE(decoder.IsRunning());
    EXPECT_LT(decoder.Stop(), StreamDecoder::kStopBoundMs);
    EXPECT_FALSE(decoder.IsRunning());
}

TEST_F(StreamDecoderTest, ASecondStartJoinsTheFirstWorkerAndAKilledServerComesBackOnTheNextStart)
{
    // The port is kept so that the second server can listen where the killed one did.
    const int port = RtspTestServer::FreeTcpPort();
    ASSERT_TRUE(m_server.Start(port, {QStringLiteral("--size"), QStringLiteral("320x240")}));
    StreamDecoder decoder([this](const PreviewPicture& picture) { Take(picture); });
    decoder.Start(m_server.Url());
    decoder.Start(m_server.Url()); // the first worker is joined before the record is reused
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames >= 2; }, 15000));
    m_server.Kill();
    // The stalled read times out: the worker ends by itself.
    EXPECT_TRUE(SpinEventLoop([&] { return !decoder.IsRunning(); }, 10000));
    ASSERT_TRUE(m_server.Start(port, {QStringLiteral("--size"), QStringLiteral("320x240")}));
    // The count runs on over both servers, so only pictures beyond this number show that the new
    // start works.
    const std::size_t before = m_frames;
    decoder.Start(m_server.Url());
    EXPECT_TRUE(SpinEventLoop([&] { return m_frames >= before + 2; }, 15000));
}

TEST_F(StreamDecoderTest, AStreamWithoutVideoSaysSoAndDeliversNothing)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(), {QStringLiteral("--audio-only")}));
    StreamDecoder decoder([this](const PreviewPicture& picture) { Take(picture); });
    decoder.Start(m_server.Url());
    // Nobody calls Stop here: the worker has to give up by itself, and its message is read only
    // after it has.
    EXPECT_TRUE(SpinEventLoop([&] { return !decoder.IsRunning(); }, 10000));
    EXPECT_EQ(decoder.LastMessage(), QStringLiteral("Didn't find a video stream."));
    EXPECT_EQ(m_frames, 0u);
}

// Model 106: the echo card's stream rtsp://<card>:8554/live is decoded in the program.
TEST_F(StreamDecoderTest, Model106DecodesTheCardsStreamInTheProgram)
{
    // The port is fixed because the controller builds the address itself, so a port in use skips
    // the test instead of failing it.
    if (!m_server.Start(8554, {QStringLiteral("--pattern"), QStringLiteral("red"),
                               QStringLiteral("--size"), QStringLiteral("640x360")})) {
        GTEST_SKIP() << "port 8554 is taken on this machine";
    }
    // Only the decoder's picture hook is filled, and the program folder does not exist, so
    // pictures can reach the test only from the decoder.
    PreviewController preview(PreviewController::Hooks{{},
                                                       [this](const PreviewPicture& picture) {
                                                           Take(picture);
                                                           return true;
                                                       },
                                                       [] { return 106; },
                                                       QStringLiteral("/nonexistent")});
    const MonitorReceiver& receiver = preview.Receiver();
    ASSERT_TRUE(preview.StartMonitorStream(QStringLiteral("127.0.0.1")));
    ASSERT_NE(preview.Decoder(), nullptr);
    EXPECT_EQ(preview.Decoder()->Url(), QStringLiteral("rtsp://127.0.0.1:8554/live"));
    EXPECT_FALSE(receiver.IsRunning()); // no program
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames >= 2; }, 15000));
    EXPECT_TRUE(RedAt(m_last, 960, 540));
    // The same stop that ends a receiver program also ends the decoder's worker; the decoder
    // object stays and can still be asked.
    preview.StopMonitorReceiver();
    EXPECT_FALSE(preview.Decoder()->IsRunning());
}

} // namespace
