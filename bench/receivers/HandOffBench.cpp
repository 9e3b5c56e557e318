// The frame hand-off's figures: 1920 x 1080 x 3 frames through the memfd ring at 60
// frames/s for a bounded time and unpaced, against the limits measured in the same run: a memcpy
// of the frame and a stream socket carrying the same frames. The main program's side is the
// console's: each frame becomes the preview's picture over its ring slot (no copy), which holds
// the slot until the next frame replaces it. Prints the figures; not run by ctest.
// Usage: receivers_handoff_bench [paced-seconds (60)] [unpaced-seconds (10)]

#include "HandOffListener.h"
#include "HandOffSender.h"
#include "preview/api/PreviewPicture.h"

#include <QCoreApplication>

#include <sys/socket.h>
#include <unistd.h>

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
constexpr std::uint32_t kWidth = 1920;
constexpr std::uint32_t kHeight = 1080;
constexpr std::size_t kBytes = std::size_t(kWidth) * kHeight * 3;

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

struct RunFigures
{
    std::uint64_t sent = 0;
    std::uint64_t shown = 0;
    std::uint64_t dropped = 0;
    std::uint64_t copies = 0;
    std::vector<double> latencyMs; // notice sent -> the picture over the slot is the preview's
    std::vector<double> noticeMs;  // notice sent -> the reader has the slot
    double seconds = 0;
    double longestGapMs = 0;
};

// One run: a sender thread writes a stamp into each frame and publishes it; the main thread's
// listener makes each frame the preview's picture, over the slot as the console does, and reads
// the stamp from it. A picture whose pixels do not lie in the slot counts as a copy.
RunFigures RunHandOff(double seconds, double fps)
{
    RunFigures figures;
    PreviewPicture shown;
    std::int64_t lastShown = 0;
    handoff::HandOffListener listener(
        [](qint64 pid) { return pid == ::getpid(); },
        [&](const handoff::ReceivedFrame& frame) {
            const std::int64_t reached = NowNs();
            // The last picture's slot goes back here.
            shown = PreviewPicture(frame.pixels.data(), int(frame.notice.width),
                                   int(frame.notice.height), qsizetype(frame.notice.width) * 3,
                                   frame.hold);
            if (shown.Image().constBits() != frame.pixels.data()) {
                ++figures.copies;
            }
            std::int64_t stamp = 0;
            std::memcpy(&stamp, shown.Image().constBits(), sizeof stamp);
            const std::int64_t now = NowNs();
            figures.latencyMs.push_back(double(now - stamp) / 1e6);
            figures.noticeMs.push_back(double(reached - stamp) / 1e6);
            if (lastShown != 0) {
                figures.longestGapMs =
                    std::max(figures.longestGapMs, double(now - lastShown) / 1e6);
            }
            lastShown = now;
            ++figures.shown;
        },
        kBytes);
    if (const std::string error = listener.Listen(); !error.empty()) {
        std::fprintf(stderr, "listen: %s\n", error.c_str());
        std::exit(1);
    }
    std::atomic<bool> done{false};
    std::thread source([&] {
        handoff::HandOffSender sender;
        if (const std::string error = sender.Connect(listener.Name(), kBytes); !error.empty()) {
            std::fprintf(stderr, "connect: %s\n", error.c_str());
            std::exit(1);
        }
        const Clock::time_point start = Clock::now();
        const auto period = std::chrono::nanoseconds(fps > 0 ? std::int64_t(1e9 / fps) : 0);
        Clock::time_point next = start;
        std::uint8_t shade = 0;
        while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
            std::uint8_t* slot = sender.WriteSlot();
            // A frame's worth of writing, as a decoder or the wall stream would do.
            std::memset(slot + 8, shade++, kBytes - 8);
            const std::int64_t stamp = NowNs();
            std::memcpy(slot, &stamp, sizeof stamp);
            sender.Publish(kWidth, kHeight);
            ++figures.sent;
            if (fps > 0) {
                next += period;
                while (Clock::now() < next) {
                    sender.Wait(1);
                }
            } else {
                sender.Pump();
            }
        }
        // The last answers.
        for (int i = 0; i < 100 && sender.InFlight() > 0; ++i) {
            sender.Wait(5);
        }
        figures.dropped = sender.Dropped();
        done = true;
    });
    const Clock::time_point start = Clock::now();
    while (!done) {
        listener.PollOnce(5);
    }
    for (int i = 0; i < 20; ++i) {
        listener.PollOnce(5);
    }
    source.join();
    shown = {};
    figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return figures;
}

void Print(const char* title, const RunFigures& f)
{
    std::printf(
        "%s: %.1f s, %llu sent, %llu shown, %llu dropped (lost: %llu), %.1f frames/s shown\n",
        title, f.seconds, static_cast<unsigned long long>(f.sent),
        static_cast<unsigned long long>(f.shown), static_cast<unsigned long long>(f.dropped),
        static_cast<unsigned long long>(f.sent - f.shown - f.dropped), double(f.shown) / f.seconds);
    std::printf("  notice to shown (ms): median %.3f, p99 %.3f, max %.3f; console-side copies per "
                "frame %.2f; longest gap between shown frames %.2f ms\n",
                Percentile(f.latencyMs, 0.5), Percentile(f.latencyMs, 0.99),
                Percentile(f.latencyMs, 1.0), f.shown ? double(f.copies) / double(f.shown) : 0.0,
                f.longestGapMs);
    std::printf("  of which notice to the reader's slot (ms): median %.3f, p99 %.3f\n",
                Percentile(f.noticeMs, 0.5), Percentile(f.noticeMs, 0.99));
}

// The yardsticks: a memcpy of the frame, and the same frames through a stream socket (write on
// one thread, read whole on another; the time from the write's start to the read's end).
void Yardsticks(int frames)
{
    std::vector<std::uint8_t> from(kBytes, 1);
    std::vector<std::uint8_t> to(kBytes);
    std::vector<double> copy;
    for (int i = 0; i < frames; ++i) {
        from[0] = std::uint8_t(i);
        const Clock::time_point t = Clock::now();
        std::memcpy(to.data(), from.data(), kBytes);
        copy.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    }
    std::printf("yardstick memcpy of one frame (ms): median %.3f, p99 %.3f\n",
                Percentile(copy, 0.5), Percentile(copy, 0.99));

    int pair[2];
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair);
    std::vector<double> stream;
    std::atomic<std::int64_t> started{0};
    std::thread reader([&] {
        std::vector<std::uint8_t> in(kBytes);
        for (int i = 0; i < frames; ++i) {
            std::size_t got = 0;
            while (got < kBytes) {
                const ssize_t n = ::read(pair[1], in.data() + got, kBytes - got);
                if (n <= 0) {
                    return;
                }
                got += std::size_t(n);
            }
            stream.push_back(double(NowNs() - started.load()) / 1e6);
            const char ack = 1;
            [[maybe_unused]] const ssize_t w = ::write(pair[1], &ack, 1);
        }
    });
    for (int i = 0; i < frames; ++i) {
        started = NowNs();
        std::size_t put = 0;
        while (put < kBytes) {
            const ssize_t n = ::write(pair[0], from.data() + put, kBytes - put);
            if (n <= 0) {
                break;
            }
            put += std::size_t(n);
        }
        char ack = 0;
        [[maybe_unused]] const ssize_t r = ::read(pair[0], &ack, 1);
    }
    reader.join();
    ::close(pair[0]);
    ::close(pair[1]);
    std::printf("yardstick stream socket, one frame written to read whole (ms): median %.3f, "
                "p99 %.3f\n",
                Percentile(stream, 0.5), Percentile(stream, 0.99));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const double paced = argc > 1 ? std::atof(argv[1]) : 60;
    const double unpaced = argc > 2 ? std::atof(argv[2]) : 10;
    std::printf("frame hand-off, %ux%ux3 = %zu bytes a frame, ring of %u slots\n", kWidth, kHeight,
                kBytes, handoff::kRingSlots);
    Yardsticks(300);
    Print("paced at 60 frames/s", RunHandOff(paced, 60));
    Print("unpaced", RunHandOff(unpaced, 0));
    return 0;
}
