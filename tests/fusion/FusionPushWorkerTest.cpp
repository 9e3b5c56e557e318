#include "fusion/FusionPushWorker.h"

#include "SpinEventLoop.h"
#include "link/transport/MemoryLink.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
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
    FusionPushWorker worker(link);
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
    worker.Push(3, std::move(pieces));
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

// A link that refuses a write stops the push there and says how far it came.
TEST(FusionPushWorker, ARefusedWriteEndsThePushShort)
{
    QObject context;
    MemoryLink link(LinkPath::Network);
    ASSERT_FALSE(link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
    FusionPushWorker worker(link);
    std::optional<std::pair<int, int>> end;
    QObject::connect(&worker, &FusionPushWorker::finished, &context,
                     [&](int, int sent, int total) { end.emplace(sent, total); });
    link.Close();
    worker.Push(0, {{QByteArray(180, 'r'), {}}, {QByteArray(180, 's'), {}}});
    ASSERT_TRUE(SpinEventLoop([&] { return end.has_value(); }));
    EXPECT_EQ(*end, (std::pair<int, int>(0, 2)));
}

// A hold waits for the pushes queued before it, then for its release: released to send, its
// datagrams go out before those queued behind it; released to drop, they never go and no end is
// reported for them.
TEST(FusionPushWorker, AHoldWaitsForWhatIsBeforeItAndForItsRelease)
{
    QObject context;
    MemoryLink link(LinkPath::Network);
    ASSERT_FALSE(link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
    FusionPushWorker worker(link);
    std::vector<int> ended;
    std::size_t writtenAtHold = 0;
    int holds = 0;
    QObject::connect(&worker, &FusionPushWorker::finished, &context,
                     [&](int key, int, int) { ended.push_back(key); });
    QObject::connect(&worker, &FusionPushWorker::held, &context, [&](int key) {
        EXPECT_EQ(key, 9);
        writtenAtHold = link.Writes().size();
        worker.Release(holds++ == 0);
    });
    const auto datagrams = [](char byte, int count) {
        return std::vector<FusionDatagram>(std::size_t(count),
                                           {QByteArray(4, byte), std::chrono::microseconds(2000)});
    };
    worker.Push(1, datagrams('a', 3), 2);
    worker.PushHold(9, datagrams('h', 1));
    worker.Push(1, datagrams('b', 1), 2);
    worker.PushHold(9, datagrams('x', 1));
    worker.Push(2, datagrams('c', 1));
    EXPECT_FALSE(worker.Idle());
    ASSERT_TRUE(SpinEventLoop([&] { return ended.size() == 4 && worker.Idle(); }));
    EXPECT_EQ(holds, 2);
    EXPECT_EQ(ended, (std::vector<int>{1, 9, 1, 2}));
    std::string order;
    for (const QByteArray& written : link.Writes()) {
        order += written.at(0);
    }
    EXPECT_EQ(order, "aaahbc");
    EXPECT_EQ(writtenAtHold, 5U) << "the second hold came after the first's and the b push";
}
