#include "FakeDeviceView.h"
#include "TestDataFolder.h"
#include "core/DeviceEvents.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

class DeviceStateResetTest : public testing::Test
{
protected:
    DeviceStateResetTest() { m_view.modelConfigFolder = m_folder.Path(QStringLiteral("713")); }

    // The device-state reset as the profile runs it: the facts of their owners.
    void Reset() { m_events.NotifyDeviceReset(); }

    TestDataFolder m_folder;
    FakeDeviceView m_view;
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
    m_gaps.SetCurrentScreenGroup(6);
    m_userModes.SetCurrentUserMode(8);
    m_userModes.SetSavingUserMode(8);
    m_userModes.SetModeSwitchEffect(0);
    m_userModes.SetModeSwitchTime(0);
    // The link state is not the reset's (nor are the kind and model: the profile's test).
    m_gaps.SetGaps(3, 0);

    Reset();

    EXPECT_EQ(m_gaps.CurrentScreenGroup(), 1);
    EXPECT_EQ(m_userModes.CurrentUserMode(), 0);
    EXPECT_EQ(m_userModes.SavingUserMode(), 0);
    EXPECT_EQ((std::array<int, 2>{m_userModes.ModeSwitchEffect(), m_userModes.ModeSwitchTime()}),
              (std::array<int, 2>{2, 36}));
    // The wall drawing and the device facts of the owners' api/ are their owners' part of the
    // reset (see the session's test).
    EXPECT_TRUE(m_view.calls.isEmpty());

    EXPECT_EQ(m_gaps.Horizontal(), 3);
}

} // namespace
