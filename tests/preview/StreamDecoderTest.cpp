#include "preview/StreamDecoder.h"

#include "RtspTestServer.h"
#include "SpinEventLoop.h"
#include "preview/MonitorReceiver.h"
#include "preview/PreviewController.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class StreamDecoderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString missing = RtspTestServer::Unavailable();
        if (!missing.isEmpty()) {
            GTEST_SKIP() << missing.toStdString();
        }
    }
    static bool RedAt(const QByteArray& frame, int x, int y)
    {
        const qsizetype at = (qsizetype(y) * 1920 + x) * 3;
        const auto* p = reinterpret_cast<const std::uint8_t*>(frame.constData());
        return frame.size() == 1920 * 1080 * 3 && p[at] < 40 && p[at + 1] < 40 && p[at + 2] > 215;
    }

    RtspTestServer m_server;
    std::vector<QByteArray> m_frames;
};

TEST_F(StreamDecoderTest, PicturesReachThePreviewEntryInBlueGreenRed)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(),
                               {QStringLiteral("--pattern"), QStringLiteral("red"),
                                QStringLiteral("--size"), QStringLiteral("640x360")}));
    StreamDecoder decoder([this](const QByteArray& frame) { m_frames.push_back(frame); });
    decoder.Start(m_server.Url());
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames.size() >= 3; }, 15000));
    EXPECT_TRUE(RedAt(m_frames.back(), 0, 0));
    EXPECT_TRUE(RedAt(m_frames.back(), 960, 540));
    EXPECT_TRUE(RedAt(m_frames.back(), 1919, 1079));
    EXPECT_LT(decoder.Stop(), 1000);
}

TEST_F(StreamDecoderTest, AStopDuringAStalledReadReturnsWithinTheBound)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(),
                               {QStringLiteral("--size"), QStringLiteral("320x240")}));
    StreamDecoder decoder([this](const QByteArray& frame) { m_frames.push_back(frame); });
    decoder.Start(m_server.Url());
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames.size() >= 2; }, 15000));
    m_server.Pause();
    // No frame for half a second: the decoder waits in a read.
    std::size_t seen = m_frames.size();
    QElapsedTimer quiet;
    quiet.start();
    EXPECT_TRUE(SpinEventLoop(
        [&] {
            if (m_frames.size() != seen) {
                seen = m_frames.size();
                quiet.restart();
            }
            return quiet.elapsed() >= 500;
        },
        15000));
    EXPECT_TRUE(decoder.IsRunning());
    EXPECT_LT(decoder.Stop(), StreamDecoder::kStopBoundMs);
    EXPECT_FALSE(decoder.IsRunning());
}

TEST_F(StreamDecoderTest, ASecondStartJoinsTheFirstWorkerAndAKilledServerComesBackOnTheNextStart)
{
    const int port = RtspTestServer::FreeTcpPort();
    ASSERT_TRUE(m_server.Start(port, {QStringLiteral("--size"), QStringLiteral("320x240")}));
    StreamDecoder decoder([this](const QByteArray& frame) { m_frames.push_back(frame); });
    decoder.Start(m_server.Url());
    decoder.Start(m_server.Url()); // the first worker is joined before the record is reused
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames.size() >= 2; }, 15000));
    m_server.Kill();
    // The stalled read times out: the worker ends by itself.
    EXPECT_TRUE(SpinEventLoop([&] { return !decoder.IsRunning(); }, 10000));
    ASSERT_TRUE(m_server.Start(port, {QStringLiteral("--size"), QStringLiteral("320x240")}));
    const std::size_t before = m_frames.size();
    decoder.Start(m_server.Url());
    EXPECT_TRUE(SpinEventLoop([&] { return m_frames.size() >= before + 2; }, 15000));
}

TEST_F(StreamDecoderTest, AStreamWithoutVideoSaysSoAndDeliversNothing)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(), {QStringLiteral("--audio-only")}));
    StreamDecoder decoder([this](const QByteArray& frame) { m_frames.push_back(frame); });
    decoder.Start(m_server.Url());
    EXPECT_TRUE(SpinEventLoop([&] { return !decoder.IsRunning(); }, 10000));
    EXPECT_EQ(decoder.LastMessage(), QStringLiteral("Didn't find a video stream."));
    EXPECT_TRUE(m_frames.empty());
}

// Model 106: the echo card's stream rtsp://<card>:8554/live is decoded in the program.
TEST_F(StreamDecoderTest, Model106DecodesTheCardsStreamInTheProgram)
{
    if (!m_server.Start(8554, {QStringLiteral("--pattern"), QStringLiteral("red"),
                               QStringLiteral("--size"), QStringLiteral("640x360")})) {
        GTEST_SKIP() << "port 8554 is taken on this machine";
    }
    PreviewController preview(PreviewController::Hooks{{},
                                                       [this](const QByteArray& frame) {
                                                           m_frames.push_back(frame);
                                                           return true;
                                                       },
                                                       [] { return 106; },
                                                       QStringLiteral("/nonexistent")});
    const MonitorReceiver& receiver = preview.Receiver();
    ASSERT_TRUE(preview.StartMonitorStream(QStringLiteral("127.0.0.1")));
    ASSERT_NE(preview.Decoder(), nullptr);
    EXPECT_EQ(preview.Decoder()->Url(), QStringLiteral("rtsp://127.0.0.1:8554/live"));
    EXPECT_FALSE(receiver.IsRunning()); // no program
    ASSERT_TRUE(SpinEventLoop([this] { return m_frames.size() >= 2; }, 15000));
    EXPECT_TRUE(RedAt(m_frames.back(), 960, 540));
    preview.StopMonitorReceiver();
    EXPECT_FALSE(preview.Decoder()->IsRunning());
}

} // namespace
