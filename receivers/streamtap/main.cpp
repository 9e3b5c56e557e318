// streamtap: plays the device's RTSP monitor stream as 1920 x 1080 B,G,R frames
// into the frame hand-off, restarts the stream on the eleventh silent tick, and ends on the
// first tick after the main program closed the hand-off. With -debug it shows its window.

#include "HandOffSender.h"
#include "IdleTicks.h"
#include "RtspFrameReceiver.h"
#include "StreamtapArguments.h"
#include "StreamtapWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int kTickMs = 1000;

// The stage times of the frames since the last report, for the log.
class StageLog
{
public:
    void Add(const rtsp::StageTimes& times, double handOff)
    {
        const std::lock_guard lock(m_mutex);
        m_samples.push_back({times.receive, times.decode, times.convert, handOff});
    }
    void Report()
    {
        std::vector<std::array<double, 4>> samples;
        {
            const std::lock_guard lock(m_mutex);
            samples.swap(m_samples);
        }
        if (samples.empty()) {
            return;
        }
        double median[4];
        for (int stage = 0; stage < 4; ++stage) {
            std::vector<double> values;
            for (const auto& sample : samples) {
                values.push_back(sample[std::size_t(stage)]);
            }
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            median[stage] = values[values.size() / 2];
        }
        std::fprintf(stderr,
                     "streamtap: %zu frames, median ms per stage: receive %.2f, decode %.2f, "
                     "convert %.2f, hand-off %.3f\n",
                     samples.size(), median[0], median[1], median[2], median[3]);
    }

private:
    std::mutex m_mutex;
    std::vector<std::array<double, 4>> m_samples;
};

} // namespace

int main(int argc, char** argv)
{
    StreamtapArguments parsed =
        ParseStreamtapArguments(std::vector<std::string>(argv + 1, argv + argc));
    parsed.ApplyDefaults();
    const bool debug = parsed.debug;
    const std::string& name = parsed.socketName;
    const std::string& url = parsed.url;

    // The window only with -debug; a normal run needs no display.
    std::unique_ptr<QCoreApplication> application =
        debug ? std::make_unique<QApplication>(argc, argv)
              : std::make_unique<QCoreApplication>(argc, argv);

    handoff::HandOffSender sender;
    if (name.empty()) {
        std::fprintf(stderr, "streamtap: no hand-off socket name; ending at the first tick\n");
    } else if (const std::string error =
                   sender.Connect(name, RtspFrameReceiver::kWidth * RtspFrameReceiver::kHeight * 3);
               !error.empty()) {
        std::fprintf(stderr, "streamtap: hand-off %s: %s\n", name.c_str(), error.c_str());
    }

    idle::RestartTicks ticks;
    StageLog stages;
    RtspFrameReceiver receiver(sender, [&](const rtsp::StageTimes& times, double handOff) {
        ticks.OnFrame();
        stages.Add(times, handOff);
    });
    // An empty URL is refused; a -debug window shows the sample address instead, for the
    // operator to copy, and plays nothing.
    if (url.empty()) {
        std::fprintf(stderr, "streamtap: no stream URL given%s\n",
                     debug ? "; the window shows the sample address only" : "");
    } else {
        receiver.Start(url);
    }
    std::unique_ptr<StreamtapWindow> window;
    if (debug) {
        window = std::make_unique<StreamtapWindow>(parsed);
        window->show();
    }

    int reportTicks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!sender.IsConnected() || sender.PeerGone() || (url.empty() && !debug)) {
            receiver.Stop();
            QCoreApplication::exit(1);
            return;
        }
        if (ticks.Tick() && receiver.IsRunning()) {
            std::fprintf(stderr, "streamtap: no frame for ten seconds: restarting %s\n",
                         url.c_str());
            receiver.KeepAlive();
        }
        if (++reportTicks >= (debug ? 1 : 60)) {
            reportTicks = 0;
            stages.Report();
        }
    });
    timer.start(kTickMs);
    const int result = QCoreApplication::exec();
    receiver.Stop();
    return result;
}
