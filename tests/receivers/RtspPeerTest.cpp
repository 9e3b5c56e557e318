/*
 * Tests the RTSP reader against a live test server, a local clip and a socket that stays silent,
 * and then the streamtap program as a child process. A helper runs the reader on its own thread:
 * the reader fills a buffer, a finished picture is copied under a lock, and the test thread
 * watches atomic counters until enough have come. Stopping raises a flag and joins the thread, and
 * the time this takes is itself tested. Tests built on the server are skipped where it cannot run.
 */
#include "HandOffListener.h"
#include "RtspReader.h"
#include "RtspTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int Ms(Clock::time_point since)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// B, G, R of pixel (x, y) of a packed B,G,R picture.
std::array<int, 3> Pixel(const std::vector<std::uint8_t>& picture, int width, int x, int y)
{
    // Rows follow each other without padding. Pixel (960, 540) at width 1920 starts at byte (540 *
    // 1920 + 960) * 3 = 3113280.
    const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return {picture[at], picture[at + 1], picture[at + 2]};
}

// The channels are compared one by one and the tolerance is inclusive: with 40, a red of 215
// passes for 255 and 214 does not.
bool Near(const std::array<int, 3>& got, const std::array<int, 3>& want, int tolerance = 40)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(got[i] - want[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

std::string Text(const std::array<int, 3>& bgr)
{
    return "B " + std::to_string(bgr[0]) + " G " + std::to_string(bgr[1]) + " R " +
           std::to_string(bgr[2]);
}

// Reads url on a thread of its own until stop; the pictures go into the last one.
class ReaderThread
{
public:
    explicit ReaderThread(rtsp::ReaderOptions options) : m_options(std::move(options)) {}
    // A failed ASSERT leaves the test early; joining here keeps the thread from outliving the
    // members it uses, and destroying a joinable std::thread would end the program.
    ~ReaderThread() { End(); }
    void Begin()
    {
        m_thread = std::thread([this] {
            m_result = rtsp::RtspReader::Run(
                m_options,
                [this](int width, int height) {
                    // Gives the reader the place to write a picture into. The pointer is taken
                    // after the resize, which may move the storage.
                    m_buffer.resize(std::size_t(width) * std::size_t(height) * 3);
                    return m_buffer.data();
                },
                [this](int width, int, const rtsp::StageTimes&) {
                    // The picture is complete here. m_buffer stays with the reader's thread, and
                    // the lock covers the copy that Last hands out.
                    const std::lock_guard lock(m_mutex);
                    m_last = m_buffer;
                    m_width = width;
                    // Raised after the copy, so a test that has seen the count finds that picture
                    // or a newer one in Last.
                    ++m_pictures;
                },
                m_stop);
            // Set after m_result, so whoever reads it as true also sees the final result.
            m_done = true;
        });
    }
    // Raises stop and returns how long the reader took to return, in ms.
    int End()
    {
        // Not begun, or already ended: this lets a test time End itself and the destructor call it
        // again.
        if (!m_thread.joinable()) {
            return 0;
        }
        const Clock::time_point raised = Clock::now();
        m_stop = true;
        m_thread.join();
        return Ms(raised);
    }
    bool WaitPictures(int count, int timeoutMs)
    {
        const Clock::time_point start = Clock::now();
        // Ends early when the reader has finished, since no more pictures can come. The count is
        // compared once more afterwards, so pictures that arrived just before the end still count.
        while (m_pictures < count && !m_done && Ms(start) < timeoutMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return m_pictures >= count;
    }
    // Waits until no picture has come for quietMs (the reader then waits in a read), at most
    // timeoutMs; false when pictures kept coming or the reading ended.
    bool WaitStalled(int quietMs, int timeoutMs)
    {
        const Clock::time_point start = Clock::now();
        int seen = m_pictures;
        Clock::time_point lastChange = Clock::now();
        while (!m_done && Ms(start) < timeoutMs) {
            if (m_pictures != seen) {
                // A new picture starts the quiet time afresh; with quietMs 500, pictures 400 ms
                // apart would keep this waiting until the timeout.
                seen = m_pictures;
                lastChange = Clock::now();
            } else if (Ms(lastChange) >= quietMs) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    std::vector<std::uint8_t> Last()
    {
        const std::lock_guard lock(m_mutex);
        return m_last;
    }
    int Width() const { return m_width; }
    rtsp::Result Result() const { return m_result; }
    bool Done() const { return m_done; }

private:
    rtsp::ReaderOptions m_options;
    std::thread m_thread;
    // Shared with the running reader, which takes it by reference and has to notice the change
    // from another thread.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<int> m_pictures{0};
    std::vector<std::uint8_t> m_buffer;
    std::mutex m_mutex;
    std::vector<std::uint8_t> m_last;
    int m_width = 0;
    rtsp::Result m_result = rtsp::Result::Stopped;
};

class RtspPeer : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString missing = RtspTestServer::Unavailable();
        if (!missing.isEmpty()) {
            // A skip in SetUp also keeps the test body from running, so the tests need not ask
            // again.
            GTEST_SKIP() << missing.toStdString();
        }
    }
    RtspTestServer m_server;
};

TEST_F(RtspPeer, TheReaderGivesTheTestPatternWithRedWhereRedIs)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(),
                               {QStringLiteral("--pattern"), QStringLiteral("red"),
                                QStringLiteral("--size"), QStringLiteral("640x360")}));
    rtsp::ReaderOptions options;
    options.url = m_server.Url().toStdString();
    // Larger than the 640x360 stream, so the picture has to be scaled up to 1920 * 1080 * 3 =
    // 6220800 bytes.
    options.width = 1920;
    options.height = 1080;
    ReaderThread reader(options);
    reader.Begin();
    ASSERT_TRUE(reader.WaitPictures(3, 15000));
    const std::vector<std::uint8_t> picture = reader.Last();
    ASSERT_EQ(picture.size(), 1920u * 1080 * 3);
    // Two opposite corners and the middle: the scaled picture must fill the whole area, not just
    // part of it.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{960, 540}, std::pair{1919, 1079}}) {
        EXPECT_TRUE(Near(Pixel(picture, 1920, x, y), {0, 0, 255}))
            << Text(Pixel(picture, 1920, x, y));
    }
    EXPECT_LT(reader.End(), 1000);
}

TEST_F(RtspPeer, AStopDuringAStalledReadReturnsWithinTheBound)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(),
                               {QStringLiteral("--size"), QStringLiteral("320x240")}));
    rtsp::ReaderOptions options;
    options.url = m_server.Url().toStdString();
    // Far above the two seconds allowed for stopping, so a quick return must come from the stop
    // and not from the read timing out.
    options.readTimeoutMs = 30000;
    ReaderThread reader(options);
    reader.Begin();
    ASSERT_TRUE(reader.WaitPictures(2, 15000)) << "result " << int(reader.Result());
    m_server.Pause(); // the stream stalls: the reader waits in its read
    // Pictures already under way may still come after the pause, so half a second of quiet is
    // awaited before the reader counts as stuck.
    EXPECT_TRUE(reader.WaitStalled(500, 15000));
    // If the reader had already finished, the time measured by End would prove nothing.
    EXPECT_FALSE(reader.Done()) << "result " << int(reader.Result());
    // The bound the stream decoder's stop waits for (the interrupt is polled every 100 ms).
    EXPECT_LT(reader.End(), 2000);
    EXPECT_EQ(reader.Result(), rtsp::Result::Stopped);
}

TEST(RtspReader, AnOpenThatGetsNoAnswerTimesOutOrStops)
{
    // A server that takes the connection and never answers.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so the system picks a free one, and getsockname reads it back for
    // the URL.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections to a listening socket before they are accepted, so the
    // reader connects and then waits for a reply.
    ASSERT_EQ(::listen(fd, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    rtsp::ReaderOptions options;
    options.url = "rtsp://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/live";
    options.openTimeoutMs = 1000;
    // Waits, bounded, for the reader's connection and takes it.
    const auto takeConnection = [fd] {
        pollfd waiting{fd, POLLIN, 0};
        // Gives -1 when no connection comes within 15 seconds, so a failure shows up in the test
        // and does not hang it.
        return ::poll(&waiting, 1, 15000) == 1 ? ::accept(fd, nullptr, nullptr) : -1;
    };
    std::atomic<bool> stop{false};
    Clock::time_point start = Clock::now();
    // Runs on the test's own thread with the stop never raised, so the one-second open timeout has
    // to end it. No picture is expected, hence the empty callbacks.
    EXPECT_EQ(rtsp::RtspReader::Run(options, {}, {}, stop), rtsp::Result::OpenFailed);
    EXPECT_LT(Ms(start), 2500);
    ::close(takeConnection());

    // The first run's connection has been taken off the queue, so the next one accepted is the
    // thread's. With a minute to open, a return within a second can only be due to the stop.
    options.openTimeoutMs = 60000;
    ReaderThread reader(options);
    reader.Begin();
    // Once its connection is taken, the reader waits for an answer that never comes.
    const int connection = takeConnection();
    EXPECT_GE(connection, 0);
    EXPECT_LT(reader.End(), 1000);
    EXPECT_EQ(reader.Result(), rtsp::Result::Stopped);
    ::close(connection);
    ::close(fd);
}

TEST_F(RtspPeer, AStreamWithoutVideoSaysSo)
{
    ASSERT_TRUE(m_server.Start(RtspTestServer::FreeTcpPort(), {QStringLiteral("--audio-only")}));
    std::atomic<bool> stop{false};
    rtsp::ReaderOptions options;
    options.url = m_server.Url().toStdString();
    // The stop stays false, so the reader must end by itself once it finds no video in the stream.
    EXPECT_EQ(rtsp::RtspReader::Run(options, {}, {}, stop), rtsp::Result::NoVideo);
    EXPECT_STREQ(rtsp::ResultText(rtsp::Result::NoVideo), "Didn't find a video stream.\n");
}

TEST(RtspReader, AClipOfKnownColoursComesOutBlueGreenRed)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("bars.mkv"));
    // Three bars, red, green and blue from left to right, stored losslessly in RGB.
    const int made = QProcess::execute(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("color=c=red:s=64x48:d=0.2[r];color=c=lime:s=64x48:d=0.2[g];"
                        "color=c=blue:s=64x48:d=0.2[b];[r][g][b]hstack=3"),
         QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-c:v"),
         QStringLiteral("ffv1"), clip});
    // QProcess::execute gives a negative value when the program is missing or crashes, and its
    // exit code otherwise; in all these cases there is no clip to test with.
    if (made != 0) {
        GTEST_SKIP() << "ffmpeg cannot make the clip";
    }
    std::atomic<bool> stop{false};
    std::vector<std::uint8_t> picture;
    int width = 0;
    int pictures = 0;
    rtsp::ReaderOptions options;
    options.url = clip.toStdString();
    // Run returns by itself at the end of the clip, as nothing raises the stop.
    rtsp::RtspReader::Run(
        options,
        [&](int w, int h) {
            picture.resize(std::size_t(w) * std::size_t(h) * 3);
            width = w;
            return picture.data();
        },
        [&](int, int, const rtsp::StageTimes&) { ++pictures; }, stop);
    ASSERT_GT(pictures, 0);
    // No size was asked for, so the clip's own is expected: three bars of 64 pixels make 192. The
    // points tested at x 32, 96 and 160 are the middles of the bars, away from the edges where
    // colours could mix.
    ASSERT_EQ(width, 192);
    // lavfi's colour source goes through YUV: a step or two off full.
    EXPECT_TRUE(Near(Pixel(picture, width, 32, 24), {0, 0, 255}, 8))
        << Text(Pixel(picture, width, 32, 24));
    EXPECT_TRUE(Near(Pixel(picture, width, 96, 24), {0, 255, 0}, 8))
        << Text(Pixel(picture, width, 96, 24));
    EXPECT_TRUE(Near(Pixel(picture, width, 160, 24), {255, 0, 0}, 8))
        << Text(Pixel(picture, width, 160, 24));
}

// streamtap as the main program starts it: frames reach the listener, and after the server was
// killed the eleventh silent tick restarts the stream, which picks it up again.
TEST_F(RtspPeer, StreamtapHandsOffFramesAndPicksTheStreamUpAfterTheServerCameBack)
{
    // Kept for the second start, because streamtap is given the URL once and must find the server
    // there again.
    const int port = RtspTestServer::FreeTcpPort();
    ASSERT_TRUE(m_server.Start(port, {QStringLiteral("--pattern"), QStringLiteral("red"),
                                      QStringLiteral("--size"), QStringLiteral("640x360")}));
    QProcess streamtap;
    int frames = 0;
    std::vector<std::uint8_t> last;
    // The process id is looked up when a peer connects. The listener has to exist before streamtap
    // does, since its name is one of the program's arguments.
    handoff::HandOffListener listener([&](qint64 pid) { return pid == streamtap.processId(); },
                                      [&](const handoff::ReceivedFrame& frame) {
                                          ++frames;
                                          EXPECT_EQ(frame.notice.width, 1920u);
                                          EXPECT_EQ(frame.notice.height, 1080u);
                                          last.assign(frame.pixels.begin(), frame.pixels.end());
                                      },
                                      1920 * 1080 * 3);
    ASSERT_EQ(listener.Listen(), "");
    streamtap.setProgram(QStringLiteral(STREAMTAP_PATH));
    streamtap.setArguments({QString::fromStdString(listener.Name()), m_server.Url()});
    streamtap.setProcessChannelMode(QProcess::ForwardedChannels);
    streamtap.start();
    ASSERT_TRUE(streamtap.waitForStarted(5000));
    const auto pumpUntil = [&](int want, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        // The listener works only while it is polled, so waiting for frames has to be done by
        // polling and not by sleeping.
        while (frames < want && clock.elapsed() < timeoutMs) {
            listener.PollOnce(50);
        }
        return frames >= want;
    };
    ASSERT_TRUE(pumpUntil(5, 15000));
    ASSERT_EQ(last.size(), 1920u * 1080 * 3);
    EXPECT_TRUE(Near(Pixel(last, 1920, 960, 540), {0, 0, 255}))
        << Text(Pixel(last, 1920, 960, 540));

    m_server.Kill();
    QElapsedTimer quiet;
    quiet.start();
    // Takes in the frames still on their way from the killed server, so that they are not counted
    // as a sign of the restart.
    while (quiet.elapsed() < 1500) {
        listener.PollOnce(50);
    }
    const int before = frames;
    ASSERT_TRUE(m_server.Start(port, {QStringLiteral("--pattern"), QStringLiteral("red"),
                                      QStringLiteral("--size"), QStringLiteral("640x360")}));
    // Within the eleven silent ticks and the new open.
    EXPECT_TRUE(pumpUntil(before + 5, 25000)) << frames - before << " frames after the restart";

    // Closing the listener is the only signal to end that streamtap gets here.
    listener.Close();
    EXPECT_TRUE(streamtap.waitForFinished(3000)) << "streamtap did not end with its peer";
    // Keeps a streamtap that did not end from outliving the test.
    if (streamtap.state() != QProcess::NotRunning) {
        streamtap.kill();
        streamtap.waitForFinished(3000);
    }
}

} // namespace
