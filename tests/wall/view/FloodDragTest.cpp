#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "ResidentMemory.h"
#include "SessionChannel.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "ViewMouse.h"
#include "app/Console.h"
#include "wall/view/CMURALINEView.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// About 10,000 datagrams a second, in steps of 10 ms.
constexpr int kDatagramsPerStep = 100;
constexpr auto kStep = std::chrono::milliseconds(10);
// The ordinary run floods for this long; MURALINE_FLOOD_SECONDS makes the long run.
constexpr int kDefaultFloodSeconds = 3;
constexpr int kDrags = 3;

const QByteArray kHelloAnswer = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

int FloodSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("MURALINE_FLOOD_SECONDS", &ok);
    return ok && seconds > 0 && seconds <= 600 ? seconds : kDefaultFloodSeconds;
}

// Short replies that the dispatcher hands to their handlers (setting, user-mode save and call
// results, input types, screen gaps, input flags), each with random bytes from a fixed seed.
QByteArray ValidLookingReply(std::mt19937& random)
{
    static const std::uint8_t kCommands[] = {0x02, 0x04, 0x10, 0x11, 0x14, 0x92};
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray frame(8, '\0');
    frame[0] = '\xE9';
    frame[1] = '\x01';
    frame[2] = static_cast<char>(kCommands[byte(random) % std::size(kCommands)]);
    for (int i = 3; i < 6; ++i) {
        frame[i] = static_cast<char>(byte(random));
    }
    frame[6] = '\x0D';
    frame[7] = '\x0A';
    return frame;
}

// Sends the flood from the device's address on a thread of its own, paced in steps; bounded in
// count and time.
class Flood
{
public:
    Flood(DeviceSimulator& device, int seconds)
        : m_thread([this, &device, seconds] {
              std::mt19937 random(20261217);
              const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
              Clock::time_point next = Clock::now();
              while (!m_stop && Clock::now() < end) {
                  for (int i = 0; i < kDatagramsPerStep; ++i) {
                      device.Send(DeviceReply(ValidLookingReply(random)));
                  }
                  m_sent += kDatagramsPerStep;
                  next += kStep;
                  std::this_thread::sleep_until(next);
              }
              m_done = true;
          })
    {}
    ~Flood()
    {
        m_stop = true;
        m_thread.join();
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    bool Done() const { return m_done; }
    int Sent() const { return m_sent; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<int> m_sent{0};
    std::thread m_thread;
};

class FloodDragTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLoopbackDataFolder(m_folder);
        ASSERT_TRUE(m_device.ListenUdp());
        m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer)}});
        m_view = std::make_unique<Console>(LoopbackViewEnvironment(m_folder, m_device.UdpPort()));
        m_view->View().resize(1000, 600);
        m_view->Session().Wall().m_screenLayout.maxWindows = 16;
        m_view->View().grab();
    }

    DeviceSession& Device() { return m_view->Session().Device(); }

    // A band drawn from `from` to `to` by timer steps of the event loop, as the operator's hand
    // makes it while the loop is busy; the moment of the release.
    Clock::time_point DragThroughTheEventLoop(QPoint from, QPoint to)
    {
        const auto mouse = [this](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            SendMouse(m_view->View(), type, at, Qt::LeftButton, buttons);
        };
        const std::vector<std::function<void()>> steps = {
            [=] { mouse(QEvent::MouseButtonPress, from, Qt::LeftButton); },
            [=] { mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton); },
            [=] { mouse(QEvent::MouseMove, to, Qt::LeftButton); },
            [=] { mouse(QEvent::MouseButtonRelease, to, Qt::NoButton); },
        };
        std::size_t done = 0;
        Clock::time_point released;
        QTimer step;
        QObject::connect(&step, &QTimer::timeout, [&] {
            if (done < steps.size()) {
                released = Clock::now();
                steps[done++]();
            }
        });
        step.start(10);
        EXPECT_TRUE(SpinEventLoop([&] { return done == steps.size(); }, 60'000))
            << done << " of the drag's steps ran";
        return released;
    }

    // The first layout frame (EA, command 66) that the device received at or after the moment.
    std::optional<Clock::time_point> LayoutFrameAfter(Clock::time_point moment) const
    {
        const std::vector<QByteArray> frames = m_device.Frames();
        const std::vector<Clock::time_point> times = m_device.FrameTimes();
        for (std::size_t i = 0; i < frames.size() && i < times.size(); ++i) {
            if (times[i] >= moment && frames[i].size() > 2 && std::uint8_t(frames[i][0]) == 0xEA &&
                std::uint8_t(frames[i][2]) == 0x66) {
                return times[i];
            }
        }
        return std::nullopt;
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator m_device;
    std::unique_ptr<Console> m_view;
};

} // namespace

// While the device's address floods the console with replies it handles, each band the operator
// draws becomes a window and its layout reaches the device; the memory stays flat.
TEST_F(FloodDragTest, EveryDragSendsItsLayoutWhileRepliesFlood)
{
    m_view->OnCommand(DeviceConnector::ID_CONNECT);
    ASSERT_TRUE(SpinEventLoop([&] { return Device().Status().IsConnected(); }));
    // The watchdog's offer to read the device back comes and goes.
    SpinEventLoop([&] { return !m_boxes.Requests().empty(); }, 2000);
    const std::size_t boxesBefore = m_boxes.Requests().size();
    const int seconds = FloodSeconds();
    const Clock::time_point start = Clock::now();
    Flood flood(m_device, seconds);
    // The first replies of each kind allocate what they keep (Qt's event pools, the files).
    SpinEventLoopFor(300);
    const std::int64_t before = ResidentBytes();

    std::vector<std::int64_t> latencies;
    for (int drag = 0; drag < kDrags; ++drag) {
        // Spread over the flood, in cells of their own.
        const auto due =
            start + std::chrono::milliseconds(seconds * 1000 * (drag + 1) / (kDrags + 1));
        SpinEventLoop([&] { return Clock::now() >= due; }, seconds * 1000);
        const int windows = m_view->Session().Wall().m_pWindowList->Count();
        const QPoint from(100 + 250 * drag, 100);
        const Clock::time_point released = DragThroughTheEventLoop(from, from + QPoint(200, 150));
        EXPECT_EQ(m_view->Session().Wall().m_pWindowList->Count(), windows + 1)
            << "drag " << drag << " made no window";
        std::optional<Clock::time_point> sent;
        EXPECT_TRUE(
            SpinEventLoop([&] { return (sent = LayoutFrameAfter(released)).has_value(); }, 30'000))
            << "drag " << drag << " sent no layout frame";
        if (sent) {
            latencies.push_back(
                std::chrono::duration_cast<std::chrono::microseconds>(*sent - released).count());
        }
    }
    ASSERT_TRUE(SpinEventLoop([&] { return flood.Done(); }, (seconds + 60) * 1000));
    const std::int64_t after = ResidentBytes();
    ASSERT_GT(before, 0);
    EXPECT_LE(after, before + before / 10) << "resident bytes " << before << " -> " << after;

    // A box would stand over the wall and take the operator's hand: none answers a request.
    EXPECT_EQ(m_boxes.Requests().size(), boxesBefore)
        << m_boxes.Requests().size() - boxesBefore << " boxes for results nobody asked for";
    ASSERT_TRUE(Device().Sender().IsLinkOpen());
    const auto drops = SessionChannel(Device()).NetworkTransport().ReceiveCounts();
    std::cout << "[ flood    ] " << flood.Sent() << " datagrams in " << seconds << " s, "
              << drops.dropped << " dropped, " << drops.coalesced << " coalesced; layout after";
    for (const std::int64_t latency : latencies) {
        std::cout << ' ' << latency / 1000.0 << " ms";
    }
    std::cout << "; resident " << before << " -> " << after << " bytes\n";
}
