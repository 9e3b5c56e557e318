#include "FakeDeviceView.h"
#include "TestDataFolder.h"
#include "device/DeviceStateMirror.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DeviceStateResetTest : public testing::Test
{
protected:
    DeviceStateResetTest() { m_view.modelConfigFolder = m_folder.Path(QStringLiteral("713")); }

    TestDataFolder m_folder;
    FakeDeviceView m_view;
    DeviceStateMirror m_state;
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
    m_state.m_currentScreenGroup = 6;
    m_state.m_currentUserMode = 8;
    m_state.m_savingUserMode = 8;
    m_state.m_switchEffect = m_state.m_lastShapedEffect = m_state.m_switchTime = 0;
    m_state.m_modeSwitchEffect = m_state.m_modeSwitchTime = 0;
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
    m_state.m_gapHorizontal = 3;

    m_state.ResetDeviceSettings(m_view.GetModelConfigFolder());

    EXPECT_EQ(m_state.m_osdPictureFlags, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(m_state.m_currentSource, (SourceRef{0, 1, 0, 0, 0}));
    EXPECT_FALSE(m_state.m_sourceSelectFlag);
    EXPECT_TRUE(AllZero(m_state.m_sourceSelectCounts));
    EXPECT_EQ(m_state.m_currentScreenGroup, 1);
    EXPECT_EQ(m_state.m_currentUserMode, 0);
    EXPECT_EQ(m_state.m_savingUserMode, 0);
    EXPECT_EQ((std::array<int, 5>{m_state.m_switchEffect, m_state.m_lastShapedEffect,
                                  m_state.m_switchTime, m_state.m_modeSwitchEffect,
                                  m_state.m_modeSwitchTime}),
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
    EXPECT_EQ(m_state.m_gapHorizontal, 3);
}

} // namespace
