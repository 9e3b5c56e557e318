/*
 * Checks that UserModeFacts keeps the user modes and two tables of saved flags, and that its
 * changed signal fires only when a stored value really changes. Setters are one way in; the other
 * is the device reset, which reaches the facts through DeviceEvents and restores the modes but not
 * the flags. Device kind and generation decide which flag table applies. ScheduleRunning is held
 * to the same rule of announcing only changes.
 */
#include "scenes/api/UserModeFacts.h"

#include "SettableDevice.h"
#include "core/DeviceEvents.h"
#include "scenes/api/ScheduleRunning.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// The declaration order matters: facts is built on events, and the spy needs a finished facts. The
// spy is in place before any test body runs, so its count covers every setter call there.
class UserModeFactsTest : public testing::Test
{
protected:
    DeviceEvents events;
    UserModeFacts facts{events};
    QSignalSpy changes{&facts, &UserModeFacts::changed};
};

TEST(UserModeTables, TheNewGenerationTableIsTheNewModelsAndTheSeparationKinds)
{
    struct Case
    {
        DeviceKind kind;
        bool newGeneration;
        UserModeTable table;
    };
    const Case cases[] = {
        {DeviceKind::Processor, false, UserModeTable::Other},
        {DeviceKind::Processor, true, UserModeTable::NewGeneration},
        {DeviceKind::Separation, false, UserModeTable::NewGeneration},
        {DeviceKind::VideoWall, false, UserModeTable::Other},
        {DeviceKind::EdgeBlending, false, UserModeTable::Other},
    };
    DeviceEvents events;
    UserModeFacts facts(events);
    // Only the new-generation table gets a flag for mode 1, so reading index 0 through a device
    // shows which table was picked: 1 for NewGeneration, 0 for Other.
    facts.SetSaved(UserModeTable::NewGeneration, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind) * 2 + int(c.newGeneration));
        EXPECT_EQ(UserModeTableOf(c.kind, c.newGeneration), c.table);
        SettableDevice device;
        device.kind = c.kind;
        device.newGeneration = c.newGeneration;
        EXPECT_EQ(UserModeFacts::TableOf(device), c.table);
        EXPECT_EQ(facts.SavedTable(device)[0], c.table == UserModeTable::NewGeneration ? 1 : 0);
    }
}

TEST_F(UserModeFactsTest, ASavedFlagOutsideTheTableChangesNothing)
{
    // Modes count from 1 and mode m sits at index m - 1, so these are the values just outside
    // either end, plus a negative one.
    for (const int mode : {0, -1, kUserModeTableSize + 1}) {
        facts.SetSaved(UserModeTable::Other, mode, 1);
    }
    EXPECT_EQ(facts.SavedTable(UserModeTable::Other), UserModeSavedFlags{});
    EXPECT_EQ(changes.count(), 0);

    facts.SetSaved(UserModeTable::Other, 1, 1);
    facts.SetSaved(UserModeTable::Other, kUserModeTableSize, 1);
    EXPECT_EQ(facts.SavedTable(UserModeTable::Other)[0], 1);
    EXPECT_EQ(facts.SavedTable(UserModeTable::Other)[kUserModeTableSize - 1], 1);
    EXPECT_EQ(facts.SavedTable(UserModeTable::NewGeneration), UserModeSavedFlags{});
    EXPECT_EQ(changes.count(), 2);
}

// Every setter announces a change once, and only when the value is new.
TEST_F(UserModeFactsTest, EachSetterAnnouncesOnlyANewValue)
{
    UserModeSavedTables tables;
    tables.other[4] = 1;
    UserModeSavedFlags flags = {};
    flags[9] = 1;
    // The order matters at the end: ClearSaved announces something only because the setter before
    // it left flag 9 set in the same table. Each value must also differ from the one held before,
    // or the first call would be silent.
    const std::function<void()> setters[] = {
        [&] { facts.SetCurrentUserMode(3); },
        [&] { facts.SetSavingUserMode(4); },
        [&] { facts.SetLastSceneFileMode(5); },
        [&] { facts.SetModeSwitchEffect(1); },
        [&] { facts.SetModeSwitchTime(12); },
        [&] { facts.SetSaved(UserModeTable::NewGeneration, 7, 1); },
        [&] { facts.SetSavedTables(tables); },
        [&] { facts.SetSavedTable(UserModeTable::NewGeneration, flags); },
        [&] { facts.ClearSaved(UserModeTable::NewGeneration); },
    };
    int expected = 0;
    for (const auto& set : setters) {
        set();
        EXPECT_EQ(changes.count(), ++expected);
        set();
        EXPECT_EQ(changes.count(), expected) << "the same value again";
    }
    EXPECT_EQ(
        (std::array{facts.CurrentUserMode(), facts.SavingUserMode(), facts.LastSceneFileMode(),
                    facts.ModeSwitchEffect(), facts.ModeSwitchTime()}),
        (std::array{3, 4, 5, 1, 12}));
    EXPECT_EQ(facts.SavedTable(UserModeTable::Other)[4], 1);
    EXPECT_EQ(facts.SavedTable(UserModeTable::NewGeneration), UserModeSavedFlags{});
}

TEST_F(UserModeFactsTest, TheDeviceResetReturnsTheModesButKeepsTheSavedFlags)
{
    facts.SetCurrentUserMode(8);
    facts.SetSavingUserMode(8);
    facts.SetLastSceneFileMode(4);
    facts.SetModeSwitchEffect(0);
    facts.SetModeSwitchTime(0);
    facts.SetSaved(UserModeTable::Other, 2, 1);
    facts.SetSaved(UserModeTable::NewGeneration, 30, 1);
    changes.clear();
    // A reader of the device-reset event already sees the defaults.
    std::array<int, 5> seen = {};
    // The values are copied while the signal is being delivered, not after the call returns. The
    // lambda holds the local array by reference, so events must not announce a reset once this
    // test body has ended.
    QObject::connect(&events, &DeviceEvents::deviceReset, [&] {
        seen = {facts.CurrentUserMode(), facts.SavingUserMode(), facts.LastSceneFileMode(),
                facts.ModeSwitchEffect(), facts.ModeSwitchTime()};
    });

    events.NotifyDeviceReset();

    EXPECT_EQ(seen, (std::array{0, 0, 0, 2, 36}));
    // Five modes went back to their defaults, yet the reset counts as one change.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(facts.SavedTable(UserModeTable::Other)[1], 1);
    EXPECT_EQ(facts.SavedTable(UserModeTable::NewGeneration)[29], 1);
    events.NotifyDeviceReset();
    EXPECT_EQ(changes.count(), 1) << "nothing left to reset";
}

TEST(ScheduleRunning, ItAnnouncesEachChangeWithTheNewState)
{
    ScheduleRunning schedule;
    QSignalSpy changes(&schedule, &ScheduleRunning::changed);
    // A new object is already stopped, so this first call is silent. Of the four calls only the
    // second and the last change the state, which gives two signals carrying true, then false.
    schedule.SetRunning(false);
    schedule.SetRunning(true);
    schedule.SetRunning(true);
    schedule.SetRunning(false);
    EXPECT_FALSE(schedule.IsRunning());
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].toBool(), true);
    EXPECT_EQ(changes[1][0].toBool(), false);
}

} // namespace
