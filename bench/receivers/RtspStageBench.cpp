// Where an RTSP picture's time goes: the GStreamer RTSP test server (1920 x 1080 H.264
// at 30 frames/s) read by the shared FFmpeg reader as the in-process decoder reads it, per stage
// (receive, decode, convert, and the queued copy to the preview entry), then streamtap -debug into
// this program's hand-off listener, which logs its own per-stage medians each second. Needs the
// server's packages (scripts/setup-deps). Not run by ctest.
// Usage: receivers_rtsp_bench [seconds (10)]

#include "HandOffListener.h"
#include "RtspReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Takes a copy because nth_element reorders its input. For an even count it gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    // A port from 18554 to 19553 chosen by process id, so that two runs at once seldom meet on the
    // same one.
    const int port = 18554 + int(::getpid() % 1000);
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(RTSP_SERVER_SCRIPT), QStringLiteral("--port"),
                  QString::number(port), QStringLiteral("--size"), QStringLiteral("1920x1080")});
    QByteArray output;
    // The output is gathered across reads, as the word may arrive in pieces. The 10 s limit holds
    // for each wait and not for the whole start; a timeout or the server's exit ends the loop.
    while (!output.contains("ready") && server.waitForReadyRead(10000)) {
        output += server.readAll();
    }
    if (!output.contains("ready")) {
        std::printf("the RTSP test server did not start: %s\n", output.constData());
        return 1;
    }
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/live";

    // The in-process decoder's reading.
    std::vector<double> receive;
    std::vector<double> decode;
    std::vector<double> convert;
    std::vector<double> copy;
    std::vector<std::uint8_t> picture;
    std::atomic<bool> stop{false};
    // Run occupies the main thread, so another thread has to set stop. Its time starts before Run
    // is called, so connecting to the server counts towards the seconds.
    std::thread timer([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        stop = true;
    });
    rtsp::ReaderOptions options;
    options.url = url;
    options.width = 1920;
    options.height = 1080;
    rtsp::RtspReader::Run(
        options,
        [&](int w, int h) {
            // Three bytes a pixel, 6,220,800 for 1920 x 1080. While the size stays the same,
            // resize neither reallocates nor moves the buffer.
            picture.resize(std::size_t(w) * std::size_t(h) * 3);
            return picture.data();
        },
        [&](int, int, const rtsp::StageTimes& times) {
            receive.push_back(times.receive);
            decode.push_back(times.decode);
            convert.push_back(times.convert);
            const Clock::time_point t = Clock::now();
            // This QByteArray constructor copies the bytes, so the time taken covers the
            // allocation as well as the copy.
            const QByteArray frame(reinterpret_cast<const char*>(picture.data()),
                                   qsizetype(picture.size()));
            copy.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
        },
        stop);
    timer.join();
    std::printf("in-process decoder, %zu pictures 1920x1080 in %.0f s; median ms per stage: "
                "receive %.2f, decode %.2f, convert %.2f, queued copy %.2f\n",
                decode.size(), seconds, Median(receive), Median(decode), Median(convert),
                Median(copy));
    // streamtap writes to the same stdout, so text still buffered here could otherwise appear
    // after its output.
    std::fflush(stdout);

    // streamtap into the hand-off.
    QProcess streamtap;
    std::uint64_t shown = 0;
    // As large as the byte count given to the listener below, because the memcpy writes
    // frame.pixels.size() bytes into it; change the two together.
    std::vector<std::uint8_t> display(1920 * 1080 * 3);
    std::vector<double> take;
    // The check asks for streamtap's process id when it is called, so the listener can be set up
    // before the process is started.
    handoff::HandOffListener listener(
        [&](qint64 pid) { return pid == streamtap.processId(); },
        [&](const handoff::ReceivedFrame& frame) {
            const Clock::time_point t = Clock::now();
            std::memcpy(display.data(), frame.pixels.data(), frame.pixels.size());
            take.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
            ++shown;
        },
        1920 * 1080 * 3);
    // Comes before the start of streamtap, which gets the listener's name as an argument and
    // connects to it.
    listener.Listen();
    streamtap.setProcessChannelMode(QProcess::ForwardedChannels);
    streamtap.start(QStringLiteral(STREAMTAP_PATH),
                    {QStringLiteral("-debug"), QString::fromStdString(listener.Name()),
                     QString::fromStdString(url)});
    streamtap.waitForStarted(5000);
    QElapsedTimer clock;
    clock.start();
    // Frames are taken only while PollOnce runs. streamtap's time to connect to the server is part
    // of these seconds, so the count is not a pure frame rate.
    while (clock.elapsed() < qint64(seconds * 1000)) {
        listener.PollOnce(10);
    }
    std::printf("streamtap: %llu frames handed off in %.0f s; the main program's copy of a frame "
                "%.2f ms (median)\n",
                static_cast<unsigned long long>(shown), seconds, Median(take));
    // The hand-off is closed first and streamtap gets up to 3 s to exit while the server is still
    // up; the server is killed last.
    listener.Close();
    streamtap.waitForFinished(3000);
    server.kill();
    server.waitForFinished(3000);
    return 0;
}
