/*
 * Checks that ScreenGaps emits one shared signal for new gaps or a new group only, and that a
 * device reset restores group 1 but not the gaps.
 */
#include "screens/api/ScreenGaps.h"

#include "core/DeviceEvents.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ScreenGapsTest : public testing::Test
{
protected:
    // The order matters: gaps holds on to events and the spy watches gaps, so each is built after
    // what it needs and destroyed before it.
    DeviceEvents events;
    ScreenGaps gaps{events};
    QSignalSpy changes{&gaps, &ScreenGaps::changed};
};

TEST_F(ScreenGapsTest, TheGapsAndTheGroupAnnounceOnlyANewValue)
{
    EXPECT_EQ(gaps.Horizontal(), 0);
    EXPECT_EQ(gaps.Vertical(), 0);
    EXPECT_EQ(gaps.CurrentScreenGroup(), 1);
    gaps.SetGaps(0, 0);
    gaps.SetCurrentScreenGroup(1);
    EXPECT_EQ(changes.count(), 0);

    // Three of the five calls bring something new: the first pair, the vertical 7 and group 3.
    gaps.SetGaps(4, 0x86);
    gaps.SetGaps(4, 0x86);
    gaps.SetGaps(4, 7);
    gaps.SetCurrentScreenGroup(3);
    gaps.SetCurrentScreenGroup(3);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(gaps.Horizontal(), 4);
    EXPECT_EQ(gaps.Vertical(), 7);
    EXPECT_EQ(gaps.CurrentScreenGroup(), 3);
}

TEST_F(ScreenGapsTest, TheDeviceResetReturnsTheGroupAndKeepsTheGaps)
{
    gaps.SetGaps(3, 5);
    gaps.SetCurrentScreenGroup(6);
    changes.clear();
    // Zero is neither the old group 6 nor the reset group 1, so it would show that the handler
    // never ran.
    int groupSeen = 0;
    QObject::connect(&events, &DeviceEvents::deviceReset,
                     [&] { groupSeen = gaps.CurrentScreenGroup(); });

    events.NotifyDeviceReset();

    EXPECT_EQ(groupSeen, 1) << "a reader of the device reset sees the reset group";
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(gaps.Horizontal(), 3);
    EXPECT_EQ(gaps.Vertical(), 5);
}

} // namespace
