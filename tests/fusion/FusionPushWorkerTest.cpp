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
