/*
 * Checks the notes kept of replies that the console waits for: a note is made by Expect, used up
 * by one matching Take, and lost by Clear, by age or by newer notes crowding it out. Time comes
 * from a TestClock, so ageing needs no waiting.
 */
#include "link/replies/PendingReplies.h"

#include <gtest/gtest.h>

namespace {

using enum ReplyHandlerId;
using Clock = PendingReplies::Clock;

// A clock that the test moves.
struct TestClock
{
    Clock::time_point now{};
    PendingReplies Replies()
    {
        // The replies read this clock through the captured pointer, so the TestClock must outlive
        // them and stay where it is.
        return PendingReplies([this] { return now; });
    }
};

} // namespace

TEST(PendingReplies, ANoteIsTakenOnceByItsReplyAndKey)
{
    TestClock clock;
    PendingReplies pending = clock.Replies();
    pending.Expect(UserModeSaveResult, 3);
    pending.Expect(EqValueReply);
    EXPECT_FALSE(pending.Take(UserModeCallResult, 3)) << "another reply";
    EXPECT_FALSE(pending.Take(UserModeSaveResult, 4)) << "another mode";
    EXPECT_FALSE(pending.Take(UserModeSaveResult)) << "a reply that names no mode";
    EXPECT_TRUE(pending.Take(UserModeSaveResult, 3));
    EXPECT_FALSE(pending.Take(UserModeSaveResult, 3)) << "taken already";
    EXPECT_TRUE(pending.Take(EqValueReply, 7)) << "a request that names nothing takes any";
    pending.Expect(SettingResult);
    pending.Clear();
    EXPECT_FALSE(pending.Take(SettingResult));
}

TEST(PendingReplies, NotesEndWithTheirLifetimeAndTheOldestGoesBeyondTheBound)
{
    TestClock clock;
    PendingReplies pending = clock.Replies();
    pending.Expect(VersionReply);
    // The first note reaches exactly kLifetime at the second step and counts as expired; the
    // second is then 1 ms old.
    clock.now += PendingReplies::kLifetime - std::chrono::milliseconds(1);
    pending.Expect(OutputTimingReply);
    clock.now += std::chrono::milliseconds(1);
    EXPECT_FALSE(pending.Take(VersionReply)) << "expired";
    EXPECT_TRUE(pending.Take(OutputTimingReply));

    // Runs to kMaxNotes inclusive, one note more than fit, which pushes out mode 0.
    for (int mode = 0; mode <= int(PendingReplies::kMaxNotes); ++mode) {
        pending.Expect(UserModeCallResult, mode);
    }
    EXPECT_FALSE(pending.Take(UserModeCallResult, 0)) << "the oldest went";
    EXPECT_TRUE(pending.Take(UserModeCallResult, 1));
    EXPECT_TRUE(pending.Take(UserModeCallResult, int(PendingReplies::kMaxNotes)));
}
