/*
 * Checks which facts about the wall a device reset puts back and which survive it. Most tests
 * start from a bundle whose facts were all moved off their defaults, so a value that equals its
 * default afterwards can come from nothing but the reset. NotifyDeviceReset on the shared
 * DeviceEvents then drives the facts built over it, and the getters or the changed signals are
 * read back.
 */
#include "core/DeviceEvents.h"
#include "wall/api/DevicePrograms.h"
#include "wall/api/RunningState.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/SwitchEffects.h"
#include "wall/api/WindowMenuFlags.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The wall's facts over one set of device events, with every fact away from its default.
struct ChangedFacts
{
    ChangedFacts()
    {
        // One call moves two facts: 5 is a shaped effect, so the last shaped effect leaves its
        // default 3 as well.
        effects.SetEffect(5);
        effects.SetTime(0);
        choice.SetCurrentSource({1, 7, 3, 2, 9});
        choice.SetInputSelect(4);
        choice.SetSourceSelect(true, {4, 5});
        flags.SetWindowPart(true);
        flags.SetWindowFreeze(true);
        flags.SetStateReplyValue(5);
        running.SetFrameRate(30);
        running.SetBlackScreen(2);
        running.SetFunctionLock(3, true);
        running.SetFrameDelay(1, 3);
        running.SetUsableLimits(8, 16);
        running.SetMultiSplice({true, 4});
        DevicePrograms::Entries table = DevicePrograms::UnreportedTable();
        table[2] = {7, true, QStringLiteral("clip")};
        programs.SetTable(table, 3);
        programs.SetCurrent(2);
    }

    // Must stay above the members built from it: members are initialised in the order of
    // declaration, and three of the facts below take a reference to events.
    DeviceEvents events;
    SwitchEffects effects{events};
    SourceChoice choice{events};
    WindowMenuFlags flags{events};
    // Neither this nor programs is given the events object, which is why the reset has no way to
    // reach them.
    RunningState running;
    DevicePrograms programs;
};

TEST(WallFactsReset, TheDeviceResetReturnsTheResetFactsToTheirDefaults)
{
    ChangedFacts facts;

    facts.events.NotifyDeviceReset();

    EXPECT_EQ((std::array<int, 3>{facts.effects.Effect(), facts.effects.LastShapedEffect(),
                                  facts.effects.Time()}),
              (std::array<int, 3>{2, 3, 36}));
    EXPECT_EQ(facts.choice.CurrentSource(), (SourceRef{0, 1, 0, 0, 0}));
    EXPECT_EQ(facts.choice.InputSelect(), 0);
    EXPECT_FALSE(facts.choice.SourceSelectFlag());
    EXPECT_EQ(facts.choice.SourceSelectCounts(), (SourceChoice::SelectCounts{0, 0}));
    EXPECT_FALSE(facts.flags.WindowPart());
    EXPECT_FALSE(facts.flags.WindowFreeze());
    EXPECT_EQ(facts.flags.StateReplyValue(), 0);
}

TEST(WallFactsReset, TheDeviceResetLeavesTheRunningStateAndTheProgramsAsTheyAre)
{
    ChangedFacts facts;

    facts.events.NotifyDeviceReset();

    EXPECT_EQ(facts.running.FrameRate(), 30);
    EXPECT_EQ(facts.running.BlackScreen(), 2);
    EXPECT_TRUE(facts.running.IsLocked(3));
    EXPECT_EQ(facts.running.Delays()[1], 3);
    EXPECT_EQ(facts.running.UsableSources(), 8);
    EXPECT_EQ(facts.running.UsableCores(), 16);
    EXPECT_EQ(facts.running.MultiSplice(), (MultiSpliceState{true, 4}));
    EXPECT_EQ(facts.programs.Count(), 3);
    EXPECT_EQ(facts.programs.CurrentIndex(), 2);
    EXPECT_EQ(facts.programs.CurrentEntry().name, QLatin1String("clip"));
}

// A reader of the device-reset event connected before the facts were made still sees them reset.
TEST(WallFactsReset, AReaderOfTheDeviceResetSeesTheFactsAlreadyReset)
{
    // Qt calls slots in the order they were connected, so this early reader would run before any
    // slot the facts connected later to the same signal. It must still see effect 2, not 9. The
    // start value -1 tells a reader that never ran from one that saw a wrong effect.
    DeviceEvents events;
    int effectSeen = -1;
    SourceRef sourceSeen;
    const SwitchEffects* effects = nullptr;
    const SourceChoice* choice = nullptr;
    QObject::connect(&events, &DeviceEvents::deviceReset, [&] {
        effectSeen = effects->Effect();
        sourceSeen = choice->CurrentSource();
    });
    SwitchEffects ownEffects(events);
    SourceChoice ownChoice(events);
    // The lambda reads through these pointers, so they must be set before the reset is notified.
    effects = &ownEffects;
    choice = &ownChoice;
    ownEffects.SetEffect(9);
    ownChoice.SetCurrentSource({1, 3, 0, 0, 0});

    events.NotifyDeviceReset();

    EXPECT_EQ(effectSeen, 2);
    EXPECT_EQ(sourceSeen, (SourceRef{0, 1, 0, 0, 0}));
}

TEST(WallFactsReset, EachResetFactAnnouncesTheReset)
{
    // The setters run in the constructor, before the spies exist, so each count holds the reset
    // alone: one signal per object, though several of its values change at once.
    ChangedFacts facts;
    QSignalSpy effects(&facts.effects, &SwitchEffects::changed);
    QSignalSpy choice(&facts.choice, &SourceChoice::changed);
    QSignalSpy flags(&facts.flags, &WindowMenuFlags::changed);

    facts.events.NotifyDeviceReset();

    EXPECT_EQ(effects.count(), 1);
    EXPECT_EQ(choice.count(), 1);
    EXPECT_EQ(flags.count(), 1);
}

} // namespace
