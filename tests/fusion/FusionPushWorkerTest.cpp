#include "fusion/FusionPushWorker.h"

#include "SpinEventLoop.h"
#include "link/transport/MemoryLink.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The largest map, 450 pieces at the slowest pacing: the pieces leave in order while the UI
// thread keeps serving its timers, and the progress ends with the last piece. The longest pause
// of a 5 ms timer during the push is printed (a figure, not a limit).
TEST(FusionPushWorker, TheLargestMapLeavesInOrderWhileTheEventLoopRuns)
{
    QObject context;
    MemoryLink link(LinkPath::Network);
    ASSERT_FALSE(link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
    FusionPushWorker worker;
    std::vector<std::pair<int, int>> progress;
    bool ended = false;
    QObject::connect(&worker, &FusionPushWorker::progress, &context,
                     [&](int, int sent, int total) { progress.emplace_back(sent, total); });
    QObject::connect(&worker, &FusionPushWorker::finished, &context,
                     [&](int key, int sent, int total) {
                         EXPECT_EQ(key, 3);
                         EXPECT_EQ(sent, total);
                         ended = true;
                     });

    std::vector<FusionDatagram> pieces;
    for (int piece = 0; piece < 450; ++piece) {
        pieces.push_back({QByteArray(1024, char(piece)), std::chrono::microseconds(4200)});
    }
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    int ticks = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, &context, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        ++ticks;
    });
    clock.start();
    probe.start(5);
    worker.Push(DeviceLinkRef{&link}, 3, std::move(pieces));
    ASSERT_TRUE(SpinEventLoop([&] { return ended; }, 30000));
    std::printf("450 pieces in %lld ms; the UI thread's longest pause %lld ms over %d ticks\n",
                static_cast<long long>(clock.elapsed()), static_cast<long long>(longest), ticks);

    const std::vector<QByteArray> written = link.Writes();
    ASSERT_EQ(written.size(), 450u);
    for (std::size_t piece = 0; piece < written.size(); ++piece) {
        ASSERT_EQ(written[piece], QByteArray(1024, char(piece))) << piece;
    }
    ASSERT_EQ(progress.size(), 450u);
    EXPECT_EQ(progress.back(), (std::pair<int, int>(450, 450)));
    EXPECT_GT(ticks, 1);
}

namespace {

using std::chrono::microseconds;

// A clock whose time moves only when the worker waits on it: each wait ends at its deadline plus
// the next of the given late wake-ups (none once they are used up).
class FakePushClock final : public FusionPushClock
{
public:
    explicit FakePushClock(std::vector<microseconds> lateWakeUps) : m_late(std::move(lateWakeUps))
    {}

    TimePoint Now() const override { return TimePoint(microseconds(m_now.load())); }
    void WaitUntil(std::unique_lock<std::mutex>&, std::condition_variable&,
                   TimePoint deadline) override
    {
        const microseconds late = m_waits < m_late.size() ? m_late[m_waits] : microseconds(0);
        ++m_waits;
        m_now =
            (std::chrono::duration_cast<microseconds>(deadline.time_since_epoch()) + late).count();
    }
    // The time since the start of the clock.
    microseconds Elapsed() const { return microseconds(m_now.load()); }

private:
    std::atomic<microseconds::rep> m_now{0};
    std::vector<microseconds> m_late;
    std::size_t m_waits = 0;
};

} // namespace

// Each datagram is due the sum of the gaps before it after the push started: a late wake-up is
// made up by the next wait instead of delaying all that follow, a datagram without a gap follows
// at once, and after a long stall the next one still waits half its gap rather than leaving in a
// burst. The datagrams leave whole and in order.
TEST(FusionPushWorker, APushIsPacedToDeadlines)
{
    struct Case
    {
        const char* name;
        std::vector<microseconds> gaps;
        std::vector<microseconds> lateWakeUps;
        std::vector<microseconds> sentAt;
        microseconds endsAt;
    };
    const std::vector<Case> cases = {
        {"on time",
         {microseconds(1000), microseconds(1000), microseconds(1000)},
         {},
         {microseconds(0), microseconds(1000), microseconds(2000)},
         microseconds(3000)},
        {"late wake-ups made up",
         {microseconds(1000), microseconds(1000), microseconds(1000), microseconds(1000)},
         {microseconds(300), microseconds(300), microseconds(300), microseconds(300)},
         {microseconds(0), microseconds(1300), microseconds(2300), microseconds(3300)},
         microseconds(4300)},
        {"no gap, then a gap",
         {microseconds(0), microseconds(0), microseconds(2000), microseconds(500)},
         {},
         {microseconds(0), microseconds(0), microseconds(0), microseconds(2000)},
         microseconds(2500)},
        {"a stall is not made up in a burst",
         {microseconds(1000), microseconds(1000), microseconds(1000), microseconds(1000),
          microseconds(1000)},
         {microseconds(300), microseconds(5000), microseconds(300)},
         {microseconds(0), microseconds(1300), microseconds(7000), microseconds(7800),
          microseconds(8500)},
         microseconds(9500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QObject context;
        MemoryLink link(LinkPath::Network);
        ASSERT_FALSE(link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
        FakePushClock clock(c.lateWakeUps);
        FusionPushWorker worker(clock);
        std::vector<microseconds> sentAt;
        std::atomic<bool> ended = false;
        microseconds endedAt{};
        QObject::connect(
            &worker, &FusionPushWorker::progress, &context,
            [&](int, int, int) { sentAt.push_back(clock.Elapsed()); }, Qt::DirectConnection);
        QObject::connect(
            &worker, &FusionPushWorker::finished, &context,
            [&](int, int, int) {
                endedAt = clock.Elapsed();
                ended = true;
            },
            Qt::DirectConnection);
        std::vector<FusionDatagram> datagrams;
        for (std::size_t n = 0; n < c.gaps.size(); ++n) {
            datagrams.push_back({QByteArray(1024, char('a' + n)), c.gaps[n]});
        }
        worker.Push(DeviceLinkRef{&link}, 0, std::move(datagrams));
        ASSERT_TRUE(SpinEventLoop([&] { return ended.load(); }));
        EXPECT_EQ(sentAt, c.sentAt);
        EXPECT_EQ(endedAt, c.endsAt);
        const std::vector<QByteArray> written = link.Writes();
        ASSERT_EQ(written.size(), c.gaps.size());
        for (std::size_t n = 0; n < written.size(); ++n) {
            EXPECT_EQ(written[n], QByteArray(1024, char('a' + n))) << n;
        }
    }
}

// A link that refuses a write stops the push there and says how far it came.
TEST(FusionPushWorker, ARefusedWriteEndsThePushShort)
{
    QObject context;
    MemoryLink link(LinkPath::Network);
    ASSERT_FALSE(link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
    FusionPushWorker worker;
    std::optional<std::pair<int, int>> end;
    QObject::connect(&worker, &FusionPushWorker::finished, &context,
                     [&](int, int sent, int total) { end.emplace(sent, total); });
    link.Close();
    worker.Push(DeviceLinkRef{&link}, 0, {{QByteArray(180, 'r'), {}}, {QByteArray(180, 's'), {}}});
    ASSERT_TRUE(SpinEventLoop([&] { return end.has_value(); }));
    EXPECT_EQ(*end, (std::pair<int, int>(0, 2)));
}

// Each push goes to the link it was queued for, in the order queued. A push replaces the last
// queued one of its key only on the same link and when it carries all that one does; one for
// another link queues behind it, so that what was meant for the first link still reaches it. A
// held link takes nothing. The first link's writes stall until every push is queued.
TEST(FusionPushWorker, APushReachesTheLinkItWasQueuedFor)
{
    QObject context;
    MemoryLink first(LinkPath::Network);
    MemoryLink second(LinkPath::Network);
    ASSERT_FALSE(first.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
    ASSERT_FALSE(second.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
    first.StallWrites(std::chrono::seconds(30));
    FusionPushWorker worker;
    std::vector<std::pair<int, int>> ended;
    QObject::connect(&worker, &FusionPushWorker::finished, &context,
                     [&](int key, int sent, int) { ended.emplace_back(key, sent); });
    const auto datagrams = [](char byte) {
        return std::vector<FusionDatagram>{{QByteArray(4, byte), std::chrono::microseconds(0)}};
    };
    worker.Push(DeviceLinkRef{&first}, 0, datagrams('a'));
    worker.Push(DeviceLinkRef{&first}, 1, datagrams('b'), 2);
    worker.Push(DeviceLinkRef{&first}, 1, datagrams('c'), 2);
    worker.Push(DeviceLinkRef{&second}, 1, datagrams('d'), 2);
    worker.Push(DeviceLinkRef{&first}, 1, datagrams('e'), 2);
    worker.Push(DeviceLinkRef{&second, true}, 2, datagrams('f'));
    first.ReleaseWrites();
    ASSERT_TRUE(SpinEventLoop([&] { return ended.size() == 5 && worker.Idle(); }));
    EXPECT_EQ(ended, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 0}}));
    const auto order = [](const MemoryLink& link) {
        std::string bytes;
        for (const QByteArray& written : link.Writes()) {
            bytes += written.at(0);
        }
        return bytes;
    };
    EXPECT_EQ(order(first), "ace") << "c took b's place; e queued behind d, another link's";
    EXPECT_EQ(order(second), "d");
}
