#include "FakeDeviceView.h"
#include "TestDataFolder.h"
#include "core/DeviceEvents.h"
#include "device/DeviceStateMirror.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DeviceStateResetTest : public testing::Test
{
protected:
    DeviceStateResetTest() { m_view.modelConfigFolder = m_folder.Path(QStringLiteral("713")); }

    void WriteReminder(const QByteArray& value)
    {
        m_folder.Write(QStringLiteral("713/Config/Config.ini"),
                       "[Infomation]\nConnectStateSwitch=" + value + "\n");
    }

    // The device-state reset as the profile runs it: the mirror's settings, then the facts of
    // their owners.
    void Reset()
    {
        m_state.ResetDeviceSettings(m_view.GetModelConfigFolder());
        m_events.NotifyDeviceReset();
    }

    TestDataFolder m_folder;
    FakeDeviceView m_view;
    DeviceStateMirror m_state;
    DeviceEvents m_events;
    UserModeFacts m_userModes{m_events};
    ScreenGaps m_gaps{m_events};
};

bool AllZero(const auto& table)
{
    return std::all_of(table.begin(), table.end(), [](const auto& entry) { return entry == 0; });
}

TEST_F(DeviceStateResetTest, TheResetReturnsEverySettingToItsDefault)
{
    m_state.m_osdPictureFlags = {0, 1, 0};
    m_state.m_currentSource = {1, 7, 3, 2, 9};
    m_state.m_sourceSelectFlag = true;
    m_state.m_sourceSelectCounts = {4, 5};
    m_gaps.SetCurrentScreenGroup(6);
    m_userModes.SetCurrentUserMode(8);
    m_userModes.SetSavingUserMode(8);
    m_state.m_switchEffect = m_state.m_lastShapedEffect = m_state.m_switchTime = 0;
    m_userModes.SetModeSwitchEffect(0);
    m_userModes.SetModeSwitchTime(0);
    m_state.m_monitorMode = 1;
    m_state.m_hotBackup.fill(3);
    m_state.m_vgaAutoAdjust[11] = {1, 2, 3, 4};
    m_state.m_multiMachineSync = true;
    m_state.m_outputColours[1].fill(1);
    m_state.m_windowPartFlag = m_state.m_windowFreezeFlag = true;
    m_state.m_stateReplyValue = 5;
    m_state.m_audioSettings.fill(2);
    // Neither the device nor the link state is the reset's.
    m_state.m_deviceKind = DeviceKind::Separation;
    m_state.m_modelCode = 101;
    m_state.m_stateToSync = true;
    m_gaps.SetGaps(3, 0);

    Reset();

    EXPECT_EQ(m_state.m_osdPictureFlags, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(m_state.m_currentSource, (SourceRef{0, 1, 0, 0, 0}));
    EXPECT_FALSE(m_state.m_sourceSelectFlag);
    EXPECT_TRUE(AllZero(m_state.m_sourceSelectCounts));
    EXPECT_EQ(m_gaps.CurrentScreenGroup(), 1);
    EXPECT_EQ(m_userModes.CurrentUserMode(), 0);
    EXPECT_EQ(m_userModes.SavingUserMode(), 0);
    EXPECT_EQ((std::array<int, 5>{m_state.m_switchEffect, m_state.m_lastShapedEffect,
                                  m_state.m_switchTime, m_userModes.ModeSwitchEffect(),
                                  m_userModes.ModeSwitchTime()}),
              (std::array<int, 5>{2, 3, 36, 2, 36}));
    EXPECT_EQ(m_state.m_monitorMode, 0);
    EXPECT_TRUE(AllZero(m_state.m_hotBackup));
    EXPECT_TRUE(std::all_of(m_state.m_vgaAutoAdjust.begin(), m_state.m_vgaAutoAdjust.end(),
                            [](const auto& entry) { return AllZero(entry); }));
    EXPECT_FALSE(m_state.m_multiMachineSync);
    const OutputColour colour = {128, 128, 128, 128, 128, 128, 50, 50, 50, 0, 128, 128, 128};
    EXPECT_EQ(m_state.m_outputColours, (std::array<OutputColour, 2>{colour, colour}));
    EXPECT_FALSE(m_state.m_windowPartFlag);
    EXPECT_FALSE(m_state.m_windowFreezeFlag);
    EXPECT_EQ(m_state.m_stateReplyValue, 0);
    EXPECT_TRUE(AllZero(m_state.m_audioSettings));
    // The wall drawing is its owner's part of the reset (see the session's test).
    EXPECT_TRUE(m_view.calls.isEmpty());

    EXPECT_EQ(m_state.m_deviceKind, DeviceKind::Separation);
    EXPECT_EQ(m_state.m_modelCode, 101);
    EXPECT_TRUE(m_state.m_stateToSync);
    EXPECT_EQ(m_gaps.Horizontal(), 3);
}

TEST_F(DeviceStateResetTest, TheReminderSwitchComesFromTheModelsConfigFile)
{
    struct Case
    {
        const char* name;
        const char* value; // null: no file
        bool reminder;
    };
    const Case cases[] = {
        {"no Config.ini", nullptr, true},
        {"switched off", "0", false},
        {"any other number", "5", true},
        {"empty value", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value != nullptr) {
            WriteReminder(c.value);
        }
        m_state.m_connectStateSwitch = !c.reminder;
        m_state.ResetDeviceSettings(m_view.GetModelConfigFolder());
        EXPECT_EQ(m_state.m_connectStateSwitch, c.reminder);
    }
}

} // namespace
