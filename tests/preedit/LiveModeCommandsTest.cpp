/*
 * Drives the live-mode commands against a simulated device and checks the order and the pauses of
 * the frames it receives. Opening live mode copies the wall into the pane; applying copies the
 * pane back and sends the layout, with the screen parameters and a wait before it when the screen
 * has changed. The commands go through the session's device, and the waits are timers, so the
 * event loop must run before the later frames can arrive.
 */
#include "preedit/LiveModeCommands.h"

#include "../wall/session/SessionRig.h"
#include "DeviceSimulator.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "preedit/PreeditPane.h"
#include "profile/ViewTimers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

class LiveModeCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The device has to listen before the session opens its link to it.
        ASSERT_TRUE(device.ListenUdp());
        ASSERT_TRUE(rig.OpenLink(device));
        rig.UseModel(20);
        // One window on the current wall, so that copying either way has something to carry.
        WindowRecord record;
        record.wallNumber = rig.session.Wall().m_screenLayout.currentWall;
        record.layerIndex = 1;
        record.windowNumber = 1;
        record.source = {0, 1, 0, 0, 0};
        record.wallRect = {0, 0, 960, 540};
        rig.session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // The command bytes of the frames the device received.
    std::vector<int> Commands() const
    {
        std::vector<int> commands;
        for (const QByteArray& frame : device.Frames()) {
            // The command is the third byte of a frame. A frame too short to have one gives -1,
            // which keeps the indexes in step with the frames.
            commands.push_back(frame.size() > 2 ? static_cast<std::uint8_t>(frame.at(2)) : -1);
        }
        return commands;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SessionRig rig{ViewEnvironment()};
    PreeditPane pane;
    int paneRepaints = 0;
    // Stays below rig and pane: members are built in the order of declaration and destroyed in
    // reverse, so both exist for as long as live does.
    LiveModeCommands live{rig.session.Device().Context(),
                          LiveModeParts{rig.session, rig.session.Gaps(), rig.session.OsdFlags(),
                                        rig.session.Device().Connection(), rig.session.Wall(),
                                        rig.session.InputTypes(), rig.session.Inputs(),
                                        rig.session.Device().Timers()},
                          pane, LiveModeHost{{}, [this] { ++paneRepaints; }, {}}, &rig.window};
};

} // namespace

TEST_F(LiveModeCommandsTest, OpenLiveCopiesTheWallAndApplySendsOnlyTheLayoutWhenTheScreenStays)
{
    // Differs from the 10 expected below, so that the reset of the zoom by opening live mode
    // shows.
    rig.session.Wall().m_screenLayout.zoomX = 20;
    rig.session.Device().OnCommand(LiveModeCommands::ID_OPEN_LIVE);
    ASSERT_TRUE(pane.m_liveMode);
    EXPECT_EQ(rig.session.Wall().m_screenLayout.zoomX, 10);
    EXPECT_EQ(pane.Wall().m_pWindowList->Count(), 1);
    EXPECT_EQ(pane.GetScreenInfo().rows, rig.session.Wall().m_screenLayout.rows);
    EXPECT_EQ(paneRepaints, 1);

    rig.session.Device().OnCommand(LiveModeCommands::ID_APPLY_PREEDIT);
    EXPECT_FALSE(rig.session.Device().Timers().IsActive(ViewTimers::kScreenGroupsWait))
        << "no screen-group wait without new screen parameters";
    // The layout goes at once, the OSD windows 200 ms after it; the timers run in the event loop.
    ASSERT_TRUE(SpinEventLoop([&] { return device.Frames().size() >= 2; }));
    ASSERT_TRUE(Delivered(rig.session, device, 400));
    const std::vector<int> commands = Commands();
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0], 0x66);
    EXPECT_EQ(rig.session.Wall().m_pWindowList->Count(), 1);
}

TEST_F(LiveModeCommandsTest, ApplySendsTheScreenParametersFirstWhenTheScreenChanged)
{
    rig.session.Device().OnCommand(LiveModeCommands::ID_OPEN_LIVE);
    ScreenLayout edited = pane.GetScreenInfo();
    // One row becomes two, and every other count becomes one, so the screen differs whatever the
    // model starts with.
    edited.rows = edited.rows == 1 ? 2 : 1;
    pane.SetDeviceInfo(edited);
    pane.Wall().ClearWindows();

    rig.session.Device().OnCommand(LiveModeCommands::ID_APPLY_PREEDIT);
    EXPECT_TRUE(rig.session.Device().Timers().IsActive(ViewTimers::kScreenGroupsWait));
    // Once stopped, it cannot fire while the event loop runs for the frames below.
    rig.session.Device().Timers().Stop(ViewTimers::kScreenGroupsWait);
    // Checked before the test spins the event loop: the wall takes the edited rows and the empty
    // window list without waiting for the device.
    EXPECT_EQ(rig.session.Wall().m_screenLayout.rows, edited.rows);
    EXPECT_TRUE(rig.session.Wall().m_pWindowList->IsEmpty());
    // 55 (and whatever else the screen parameters are), the device's 6 s, the layout (66), 200 ms,
    // the OSD windows; the waits run in the event loop.
    SpinEventLoop([&] { return Commands().size() >= 3 && Commands().back() != 0x66; }, 20000);
    ASSERT_TRUE(Delivered(rig.session, device, 100));
    const std::vector<int> commands = Commands();
    const auto times = device.FrameTimes();
    ASSERT_GE(commands.size(), 3U);
    EXPECT_EQ(commands.front(), 0x55);
    const auto layout = std::find(commands.begin(), commands.end(), 0x66);
    ASSERT_NE(layout, commands.end());
    const std::size_t at = std::size_t(layout - commands.begin());
    // With a single frame of screen parameters, at is 1 and the size is 3: 0x55, 0x66, the OSD
    // frame.
    ASSERT_EQ(at + 2, commands.size()) << "the layout, then one OSD frame";
    using std::chrono::milliseconds;
    const auto pause = [&](std::size_t from, std::size_t to) {
        return std::chrono::duration_cast<milliseconds>(times[to] - times[from]).count();
    };
    // The device's 6 s count from the screen parameters' first frame; the frames' arrival may
    // jitter by a millisecond or two.
    constexpr int kArrivalJitterMs = 5;
    EXPECT_GE(pause(0, at), LiveModeCommands::kScreenWaitMs - kArrivalJitterMs);
    EXPECT_GE(pause(at, at + 1), LiveModeCommands::kLayoutPauseMs - kArrivalJitterMs);

    rig.session.Device().OnCommand(LiveModeCommands::ID_CLOSE_LIVE);
    EXPECT_FALSE(pane.m_liveMode);
    EXPECT_EQ(*rig.session.Device().Commands().State(LiveModeCommands::ID_OPEN_LIVE)->caption,
              QLatin1String("  Open  Live"));
    EXPECT_FALSE(rig.session.Device().Commands().State(LiveModeCommands::ID_CLOSE_LIVE)->enabled);
}
