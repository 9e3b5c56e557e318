#include "core/DeviceEvents.h"
#include "settings/api/AudioSync.h"
#include "settings/api/MonitorMode.h"
#include "settings/api/OutputColours.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr OutputColour kCounting = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The settings' facts over one event source, as the console holds them.
struct SettingsFacts
{
    DeviceEvents events;
    OutputColours colours{events};
    AudioSync audio{events};
    MonitorMode monitor{events};
};

} // namespace

// Two records, device ID 1 and 2; any other output reads as the default record and takes
// nothing.
TEST(OutputColours, OnlyTheTwoOutputsHoldARecord)
{
    SettingsFacts facts;
    QSignalSpy changed(&facts.colours, &OutputColours::changed);
    facts.colours.SetColour(1, kCounting);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(facts.colours.Colour(1), kCounting);
    EXPECT_EQ(facts.colours.Colour(0), kDefaultOutputColour);

    for (const std::size_t output : {std::size_t(2), std::size_t(-1)}) {
        SCOPED_TRACE(output);
        facts.colours.SetColour(output, kCounting);
        EXPECT_EQ(facts.colours.Colour(output), kDefaultOutputColour);
    }
    facts.colours.SetColour(1, kCounting);
    EXPECT_EQ(changed.count(), 1) << "nothing new, no signal";
}

TEST(AudioSync, TheSettingsAndTheSwitchSignalOnlyAChange)
{
    SettingsFacts facts;
    QSignalSpy changed(&facts.audio, &AudioSync::changed);
    AudioSync::AudioValues values = {};
    values[21] = 4;
    facts.audio.SetAudioSettings(values);
    facts.audio.SetAudioSettings(values);
    EXPECT_EQ(facts.audio.AudioSettings(), values);
    facts.audio.SetMultiMachineSync(false);
    EXPECT_EQ(changed.count(), 1);
    facts.audio.SetMultiMachineSync(true);
    EXPECT_TRUE(facts.audio.MultiMachineSync());
    EXPECT_EQ(changed.count(), 2);
}

// The mode is kept as given: a scene or the device may store one the monitoring command does not
// offer.
TEST(MonitorMode, KeepsAnyModeItIsGiven)
{
    SettingsFacts facts;
    QSignalSpy changed(&facts.monitor, &MonitorMode::changed);
    facts.monitor.SetMode(9);
    facts.monitor.SetMode(9);
    EXPECT_EQ(facts.monitor.Mode(), 9);
    EXPECT_EQ(changed.count(), 1);
}

// The device-state reset: both colour records to their default, every audio value 0, the sync
// off, monitor mode 0, all before the readers of the reset hear of it.
TEST(SettingsFacts, TheDeviceResetRestoresTheDefaultsBeforeItsReadersRun)
{
    SettingsFacts facts;
    facts.colours.SetColour(0, kCounting);
    facts.colours.SetColour(1, kCounting);
    AudioSync::AudioValues twos;
    twos.fill(2);
    facts.audio.SetAudioSettings(twos);
    facts.audio.SetMultiMachineSync(true);
    facts.monitor.SetMode(1);
    std::vector<bool> atDefaultForReader;
    QObject reader;
    QObject::connect(&facts.events, &DeviceEvents::deviceReset, &reader, [&] {
        atDefaultForReader = {facts.colours.Colour(0) == kDefaultOutputColour,
                              facts.colours.Colour(1) == kDefaultOutputColour,
                              facts.audio.AudioSettings() == AudioSync::AudioValues{},
                              !facts.audio.MultiMachineSync(), facts.monitor.Mode() == 0};
    });

    facts.events.NotifyDeviceReset();

    EXPECT_EQ(atDefaultForReader, std::vector<bool>(5, true));
    const OutputColour colour = {128, 128, 128, 128, 128, 128, 50, 50, 50, 0, 128, 128, 128};
    EXPECT_EQ(facts.colours.Colour(0), colour);
    EXPECT_EQ(facts.colours.Colour(1), colour);
}
