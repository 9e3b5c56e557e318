/*
 * Checks the plain state holder for what the device is running: its starting values, its bounds
 * and its change signal. Each test builds a fresh object, calls the setters and reads the getters
 * back, with a spy on the one changed signal that the setters share.
 */
#include "wall/api/RunningState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(RunningState, StartsAtTheDevicesDefaults)
{
    const RunningState running;
    EXPECT_EQ(running.FrameRate(), 60);
    EXPECT_EQ(running.BlackScreen(), 0);
    EXPECT_EQ(running.UsableSources(), 1024);
    EXPECT_EQ(running.UsableCores(), 1024);
    EXPECT_EQ(running.MultiSplice(), MultiSpliceState{});
    EXPECT_EQ(running.Delays(), RunningState::FrameDelays{});
    for (int lock = 0; lock < RunningState::kFunctionLockCount; ++lock) {
        EXPECT_FALSE(running.IsLocked(lock)) << lock;
    }
}

// A lock or delay row outside its table is never set and changes nothing.
TEST(RunningState, LocksAndDelaysOutsideTheirTablesAreIgnored)
{
    RunningState running;
    QSignalSpy changed(&running, &RunningState::changed);
    // -1 and the count itself lie just outside the valid rows 0 to count - 1, so an off-by-one in
    // either bound shows up here.
    for (const int lock : {-1, RunningState::kFunctionLockCount}) {
        running.SetFunctionLock(lock, true);
        EXPECT_FALSE(running.IsLocked(lock)) << lock;
    }
    for (const int row : {-1, RunningState::kFrameDelayCount}) {
        running.SetFrameDelay(row, 3);
    }
    EXPECT_EQ(running.Delays(), RunningState::FrameDelays{});
    EXPECT_EQ(changed.count(), 0);

    // The last valid rows do take a value, so the two announcements counted below come from these
    // two calls alone.
    running.SetFunctionLock(RunningState::kFunctionLockCount - 1, true);
    running.SetFrameDelay(RunningState::kFrameDelayCount - 1, 2);
    EXPECT_TRUE(running.IsLocked(RunningState::kFunctionLockCount - 1));
    EXPECT_EQ(running.Delays().back(), 2);
    EXPECT_EQ(changed.count(), 2);
}

// Only a value that differs is announced.
TEST(RunningState, AnnouncesOnlyRealChanges)
{
    RunningState running;
    QSignalSpy changed(&running, &RunningState::changed);
    running.SetFrameRate(60);
    running.SetBlackScreen(0);
    running.SetUsableLimits(1024, 1024);
    running.SetMultiSplice({});
    EXPECT_EQ(changed.count(), 0);

    running.SetFrameRate(50);
    // A pair counts as changed when one half differs: the sources stay at 1024, the cores go to
    // 16, and one signal follows.
    running.SetUsableLimits(1024, 16);
    running.SetMultiSplice({true, 1});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(running.FrameRate(), 50);
    EXPECT_EQ(running.UsableCores(), 16);
}

} // namespace
