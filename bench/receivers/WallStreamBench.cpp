// The wall stream's figures: a sender of 320 x 1920 frames on loopback into wallfeed,
// started as the main program starts it, and wallfeed's frames into this program's hand-off
// listener. At 60 native frames/s for a bounded time (zero frames lost is the aim) and at the
// byte rate of 1080p60 (373 MB/s, about 202 wall frames/s), reporting the loss and wallfeed's CPU
// time per frame. wallfeed prints the receive buffer it was granted. Not run by ctest.
// Usage: receivers_wallstream_bench [seconds at 60/s (60)] [seconds at 373 MB/s (10)]

#include "HandOffListener.h"
#include "LoopbackPort.h"
#include "WallStreamFrame.h"

#include <QCoreApplication>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// User and system CPU time of a process, in ms.
double CpuMs(qint64 pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return 0;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stoull(field);
        } else if (i == 15) {
            stime = std::stoull(field);
        }
    }
    return double(utime + stime) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

// Sends frames of the wall stream at fps for seconds: a command packet, 1205 data packets, by
// sendmmsg in batches. Returns the frames sent.
std::uint64_t SendFrames(int port, double fps, double seconds)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    int buffer = 8 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    WallStreamFrame frame;
    const auto period = std::chrono::nanoseconds(std::int64_t(1e9 / fps));
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    std::uint64_t frames = 0;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        frame.Send(fd);
        ++frames;
        next += period;
        std::this_thread::sleep_until(next);
    }
    // The mark that ends the last frame.
    ::send(fd, "\x01", 1, 0);
    ::close(fd);
    return frames;
}

void Run(const char* title, double fps, double seconds)
{
    std::uint64_t shown = 0;
    QProcess wallfeed;
    handoff::HandOffListener listener([&](qint64 pid) { return pid == wallfeed.processId(); },
                                      [&](const handoff::ReceivedFrame&) { ++shown; },
                                      wallstream::kFrameBytes);
    listener.Listen();
    const int port = UnusedLoopbackPort();
    wallfeed.setProgram(QStringLiteral(WALLFEED_PATH));
    wallfeed.setArguments({QString::fromStdString(listener.Name()), QString::number(port),
                           QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")});
    wallfeed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wallfeed.start();
    wallfeed.waitForStarted(5000);
    while (listener.PeerCount() == 0) {
        listener.PollOnce(10);
    }
    const double cpuBefore = CpuMs(wallfeed.processId());
    std::atomic<std::uint64_t> sent{0};
    std::atomic<bool> done{false};
    std::thread sender([&] {
        sent = SendFrames(port, fps, seconds);
        done = true;
    });
    while (!done) {
        listener.PollOnce(5);
    }
    const Clock::time_point tail = Clock::now();
    while (Clock::now() - tail < std::chrono::milliseconds(500)) {
        listener.PollOnce(5);
    }
    sender.join();
    const double cpu = CpuMs(wallfeed.processId()) - cpuBefore;
    // The sender's first frame begins after the first mark; every frame it sent ends in a mark.
    const std::uint64_t frames = sent.load();
    std::printf("%s: %.0f s at %.0f frames/s (%.0f MB/s): %llu frames sent, %llu handed off, "
                "%llu lost (%.2f %%); wallfeed CPU %.2f ms per frame\n",
                title, seconds, fps, fps * wallstream::kFrameBytes / 1e6,
                static_cast<unsigned long long>(frames), static_cast<unsigned long long>(shown),
                static_cast<unsigned long long>(frames > shown ? frames - shown : 0),
                frames ? 100.0 * double(frames > shown ? frames - shown : 0) / double(frames) : 0.0,
                frames ? cpu / double(frames) : 0.0);
    listener.Close();
    wallfeed.waitForFinished(3000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const double native = argc > 1 ? std::atof(argv[1]) : 60;
    const double fast = argc > 2 ? std::atof(argv[2]) : 10;
    Run("wall stream at 60 native frames/s", 60, native);
    // 1920 x 1080 x 3 x 60 = 373 MB/s, in 320 x 1920 frames.
    Run("wall stream at the byte rate of 1080p60", 373248000.0 / wallstream::kFrameBytes, fast);
    return 0;
}
