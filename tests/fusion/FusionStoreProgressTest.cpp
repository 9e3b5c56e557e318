#include "fusion/FusionStoreProgress.h"

#include "SpinEventLoop.h"
#include "fusion/FusionPushWorker.h"
#include "link/transport/MemoryLink.h"

#include <QObject>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace {

// A store's progress over a push worker on an in-memory link; how it ended is kept.
class FusionStoreProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(link.Open(UdpLinkSettings{}, DeviceLinkOwner{&context, {}, {}}));
        QObject::connect(&progress, &FusionStoreProgress::ended, &context,
                         [this](bool stored) { endings.push_back(stored); });
    }
    void Push(int key, int datagrams)
    {
        worker.Push(
            DeviceLinkRef{&link}, key,
            std::vector<FusionDatagram>(std::size_t(datagrams), {QByteArray(180, '\x55'), {}}));
    }

    QObject context;
    MemoryLink link{LinkPath::Network};
    FusionPushWorker worker;
    static constexpr int kStoreKey = 4;
    FusionStoreProgress progress{worker, kStoreKey};
    std::vector<bool> endings;
};

} // namespace

// The timer's ticks move the bar one by one up to full at the hundredth and no further; ticks
// alone never end the progress.
TEST_F(FusionStoreProgressTest, TicksFillTheBarButNeverEndIt)
{
    for (int tick = 1; tick <= 250; ++tick) {
        progress.Tick();
        ASSERT_EQ(progress.Position(), std::min(tick, 100)) << tick;
    }
    EXPECT_TRUE(progress.Running());
    EXPECT_TRUE(endings.empty());
}

// The timer ticks by itself.
TEST_F(FusionStoreProgressTest, TheTimerTicks)
{
    EXPECT_TRUE(SpinEventLoop([&] { return progress.Position() >= 2; }));
}

// The progress ends full once the store's last datagram has gone, whatever the ticks said; the
// end of another push does not end it.
TEST_F(FusionStoreProgressTest, EndsFullWhenTheStoresLastDatagramHasGone)
{
    Push(kStoreKey + 1, 2);
    Push(kStoreKey, 3);
    ASSERT_TRUE(SpinEventLoop([&] { return !endings.empty(); }));
    EXPECT_EQ(endings, std::vector<bool>{true});
    EXPECT_EQ(link.Writes().size(), 5u);
    EXPECT_EQ(progress.Position(), 100);
    EXPECT_FALSE(progress.Running());
    progress.Tick();
    EXPECT_EQ(progress.Position(), 100);
}

// A store the link refused ends the progress short of full, as failed.
TEST_F(FusionStoreProgressTest, AFailedStoreEndsShortOfFull)
{
    progress.Tick();
    link.FailWrites({"send()", ECONNREFUSED});
    Push(kStoreKey, 3);
    ASSERT_TRUE(SpinEventLoop([&] { return !endings.empty(); }));
    EXPECT_EQ(endings, std::vector<bool>{false});
    EXPECT_LT(progress.Position(), 100);
}

// Closing the window shows the bar full and stops the ticks; the store's end is still told.
TEST_F(FusionStoreProgressTest, ClosingTheWindowFillsTheBarAndTheStoreGoesOn)
{
    progress.Close();
    EXPECT_EQ(progress.Position(), 100);
    Push(kStoreKey, 1);
    ASSERT_TRUE(SpinEventLoop([&] { return !endings.empty(); }));
    EXPECT_EQ(endings, std::vector<bool>{true});
}
