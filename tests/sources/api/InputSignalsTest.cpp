/*
 * Tests the store of facts about the inputs: signal sizes, flags, hot backup, VGA auto adjust
 * values and the fusion input size. Setters report whether the index was taken, and the changed
 * signal is emitted only when a value really differs. A device reset, heard through DeviceEvents,
 * clears hot backup and VGA auto adjust and leaves the rest alone.
 */
#include "sources/api/InputSignals.h"

#include "core/DeviceEvents.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class InputSignalsTest : public testing::Test
{
protected:
    DeviceEvents m_events;
    // Declared after m_events because it is built from it; members are destroyed in reverse order,
    // so the events also outlive it.
    InputSignals m_inputs{m_events};
};

TEST_F(InputSignalsTest, EachTableTakesItsLastIndexAndRefusesTheNext)
{
    struct Case
    {
        const char* name;
        std::size_t last;
        // Sets the entry at an index; reports whether it was taken and reads it back.
        std::function<bool(InputSignals&, std::size_t)> set;
        std::function<bool(const InputSignals&, std::size_t)> isSet;
    };
    // One row per table, with the setter and the reader wrapped in lambdas so that the same steps
    // can run on tables of different sizes and value types.
    const Case cases[] = {
        {"signal size", kInputTableSize - 1,
         [](InputSignals& inputs, std::size_t at) {
             return inputs.SetSizeAt(at, {1920, 1080});
         },
         [](const InputSignals& inputs, std::size_t at) {
             return inputs.SizeAt(at) == SignalSize{1920, 1080};
         }},
        {"input flag", kInputTableSize - 1,
         [](InputSignals& inputs, std::size_t at) { return inputs.SetFlagAt(at, true); },
         [](const InputSignals& inputs, std::size_t at) {
             return inputs.FlagAt(at) == 1;
         }},
        {"hot backup", InputSignals::kHotBackupInputs - 1,
         [](InputSignals& inputs, std::size_t at) { return inputs.SetHotBackupAt(at, 6); },
         [](const InputSignals& inputs, std::size_t at) {
             return inputs.HotBackupAt(at) == 6;
         }},
        {"VGA auto adjust", InputSignals::kVgaAutoAdjustGroups - 1,
         [](InputSignals& inputs, std::size_t at) {
             return inputs.SetVgaAutoAdjustAt(at, {1, 2, 3, 4});
         },
         [](const InputSignals& inputs, std::size_t at) {
             return inputs.VgaAutoAdjustAt(at) == InputSignals::VgaAutoAdjust{1, 2, 3, 4};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each row, so the signal count starts at zero and no earlier row has
        // left a value behind.
        InputSignals inputs(m_events);
        QSignalSpy changes(&inputs, &InputSignals::changed);
        EXPECT_TRUE(c.set(inputs, c.last));
        EXPECT_TRUE(c.isSet(inputs, c.last));
        EXPECT_EQ(changes.count(), 1);

        // One past the end must be refused, must not read back as set, and must not emit the
        // signal.
        EXPECT_FALSE(c.set(inputs, c.last + 1));
        EXPECT_FALSE(c.isSet(inputs, c.last + 1));
        // The largest std::size_t, which is what a caller gets from converting an index of -1.
        EXPECT_FALSE(c.set(inputs, std::size_t(-1)));
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(InputSignalsTest, OnlyAChangedValueIsAnnounced)
{
    QSignalSpy changes(&m_inputs, &InputSignals::changed);
    m_inputs.SetSizeAt(3, {720, 576});
    m_inputs.SetSizeAt(3, {720, 576});
    // 32772 is above 32767, so a signed 16-bit field could not hold it.
    m_inputs.SetFusionInputSize({1287, 32772});
    m_inputs.SetFusionInputSize({1287, 32772});
    m_inputs.SetFlagAt(2, false);
    // Five calls, two signals: the repeated size and the repeated fusion size are silent, and
    // false is already the flag's starting value.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(m_inputs.Widths()[3], 720);
    EXPECT_EQ(m_inputs.Heights()[3], 576);
    EXPECT_EQ(m_inputs.FusionInputSize(), (SignalSize{1287, 32772}));
}

TEST_F(InputSignalsTest, TheDeviceResetClearsHotBackupAndVgaAdjustBeforeItsReadersHearOfIt)
{
    for (std::size_t input = 0; input < InputSignals::kHotBackupInputs; ++input) {
        m_inputs.SetHotBackupAt(input, 3);
    }
    m_inputs.SetVgaAutoAdjustAt(11, {1, 2, 3, 4});
    m_inputs.SetSizeAt(7, {1920, 1080});
    m_inputs.SetFlagAt(7, true);
    m_inputs.SetFusionInputSize({1280, 800});
    std::optional<int> backupSeenByReader;
    // Qt runs directly connected slots in the order of their connection. This reader connects
    // after m_inputs was built, as later parts of a program would, and it must already find the
    // cleared value.
    QObject::connect(&m_events, &DeviceEvents::deviceReset,
                     [this, &backupSeenByReader] { backupSeenByReader = m_inputs.HotBackupAt(0); });

    m_events.NotifyDeviceReset();

    // An empty optional does not equal 0, so this also proves that the reader was called.
    EXPECT_EQ(backupSeenByReader, 0);
    for (std::size_t input = 0; input < InputSignals::kHotBackupInputs; ++input) {
        EXPECT_EQ(m_inputs.HotBackupAt(input), 0) << input;
    }
    for (std::size_t group = 0; group < InputSignals::kVgaAutoAdjustGroups; ++group) {
        EXPECT_EQ(m_inputs.VgaAutoAdjustAt(group), InputSignals::VgaAutoAdjust{}) << group;
    }
    // What the device reports of its signals is not the reset's.
    EXPECT_EQ(m_inputs.SizeAt(7), (SignalSize{1920, 1080}));
    EXPECT_EQ(m_inputs.FlagAt(7), 1);
    EXPECT_EQ(m_inputs.FusionInputSize(), (SignalSize{1280, 800}));
}

} // namespace
