/*
 * Checks the work done on timer expiry: schedule tasks that fall due, the replay that calls and
 * stores saved user modes, and the screen power sequence. The tests call OnTimer themselves, with
 * a clock the rig holds, so nothing waits for real time except frames on their way to the
 * simulated device. Scenes, tasks and power settings are written to files of the model's Config
 * folder first, and the expiry then reads them. Results are seen in the device's frames, the
 * wall's window list and the state of the session's timers.
 */
#include "scenes/ScheduleTimers.h"

#include "../wall/session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "ScenePartsOf.h"
#include "SessionStack.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "scenes/SceneCommands.h"
#include "scenes/ScenePersistence.h"
#include "scenes/ScreenPowerTimers.h"
#include "scenes/schedule/ScheduleFile.h"
#include "scenes/schedule/ScheduleRunState.h"
#include "wall/session/WallRefresh.h"
#include "wall/session/WallSession.h"

#include <QDateTime>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A Wednesday noon, far from any change of summer time.
const QDateTime kNoon(QDate(2026, 3, 4), QTime(12, 0, 0));

// The session of model 729 with the scene commands and the view timers' schedule handlers over a
// plain widget, on a clock the test sets; the link opens on a simulated device on loopback.
class TimersRig : private WallRefresh
{
    // Declared ahead of the stack because Environment() runs while the stack is being built and
    // hands out this object's address.
    ScenePersistence files;

public:
    // The timers need the scene controller and the run state, so both are declared and built
    // before them. The clock is a lambda that reads the member on each call, so a test moves time
    // by assigning now.
    TimersRig()
        : stack(Environment(), *this, ViewWindow{&window, &window}),
          scenes(stack.wall.Device().Context(), ScenePartsOf(stack), &window, SceneFileDialogs{}),
          timers(stack.wall.Device().Context(), ScenePartsOf(stack), scenes.Controller(), runState,
                 &window, [this] { return now; }),
          screenPower(stack.wall.Device().Context(), ScenePartsOf(stack), &window)
    {
        UseModelLayout(session, 20);
        QDir().mkpath(session.Profile().GetModelConfigFolder() + QStringLiteral("/Config"));
    }

    bool OpenLink(const DeviceSimulator& device)
    {
        return OpenLoopbackLink(session, window, device);
    }

    void AddWindow(int number, int layer, const IntRect& wallRect, bool hidden = false)
    {
        // Windows start out on input 1 of wall 1, so a changed source number later shows that a
        // task switched it.
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = number;
        record.layerIndex = layer;
        record.hidden = hidden ? 1 : 0;
        record.source = {0, 1, 1, 0, 0};
        record.wallRect = wallRect;
        session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    QString ConfigFile(const QString& name) const
    {
        return session.Profile().GetModelConfigFolder() + QStringLiteral("/Config/") + name;
    }

    // The wall of two windows written as the scene of user mode n; the wall is emptied again.
    void SaveTwoWindowScene(int mode)
    {
        AddWindow(1, 1, {0, 0, 960, 540});
        AddWindow(2, 2, {960, 0, 1920, 1080});
        // A failed export ends this helper before the wall is emptied, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(scenes.Controller().ExportScene(
            ConfigFile(QStringLiteral("UseConfig%1.ini").arg(mode))));
        // Emptied so that windows found later can only have come from reading the file.
        session.Wall().ClearWindows();
    }

    // The task appended to the model's schedule file as its next task.
    void AddTask(ScheduleTask task)
    {
        const ScheduleFile file(session.Profile().GetModelConfigFolder(),
                                ScheduleNamesOf(session.Profile().DeviceType()));
        // The id is taken after the caller has filled in the date and time.
        task.TaskId = ScheduleTaskId(task, file.Names().suffix);
        // Places count from 1 and are kept by the rig, so the first task goes to place 1.
        ASSERT_TRUE(file.Append(task, ++taskCount));
    }

    // A task that fires once, at noon.
    static ScheduleTask NoonTask(int type)
    {
        // Minute and second keep the defaults of ScheduleTask, so only the hour is set for noon.
        ScheduleTask task;
        task.NotCareMode = kRuleOnce;
        task.Year = kNoon.date().year();
        task.Month = kNoon.date().month();
        task.Day = kNoon.date().day();
        task.Time = 12;
        task.TaskType = type;
        return task;
    }

    void TickAtNoon()
    {
        // The clock must be set before the expiry, since the handler compares the tasks with it.
        now = kNoon.toSecsSinceEpoch();
        timers.OnTimer(ViewTimers::kScheduleTick);
    }

    QWidget window;
    SessionStack stack;
    WallSession& session = stack.wall;
    SceneCommands scenes;
    ScheduleRunState runState;
    // Starts at the epoch, far from the tasks' date, until a test sets it.
    qint64 now = 0;
    ScheduleTimers timers;
    ScreenPowerTimers screenPower;
    int taskCount = 0;

private:
    ViewEnvironment Environment() const
    {
        ViewEnvironment environment;
        environment.persistence = &files;
        return environment;
    }
    // No wall is drawn here, so there is nothing to refresh.
    void RefreshWall(int, int) override {}
};

class ScheduleTimersTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    // The frames that arrived once count of them did, with those the session's timers send within
    // a second after.
    std::vector<QByteArray> FramesAfter(std::size_t count)
    {
        // Waiting for the count alone would stop at the last expected frame; the further second
        // lets a surplus one arrive, and the tests compare the whole record.
        EXPECT_TRUE(SpinEventLoop([&] { return device.Frames().size() >= count; }));
        EXPECT_TRUE(Delivered(rig->session, device, 1000));
        return device.Frames();
    }

    // The command is the third byte, and a frame too short to have one gives -1. The cast keeps
    // codes from 80 hex up positive where char is signed.
    static int CommandOf(const QByteArray& frame)
    {
        return frame.size() > 2 ? std::uint8_t(frame[2]) : -1;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    // Built after the folder, the boxes and the device and destroyed before them, with a fresh rig
    // for each test.
    std::unique_ptr<TimersRig> rig = std::make_unique<TimersRig>();
};

using Frames = std::vector<QByteArray>;

TEST_F(ScheduleTimersTest, ABrightnessTaskSendsItsFrameAtItsSecondOnly)
{
    TimersRig& r = *rig;
    ScheduleTask task = TimersRig::NoonTask(kTaskBrightness);
    task.Brightness = 200;
    r.AddTask(task);
    ASSERT_TRUE(r.OpenLink(device));
    // One second before noon the task is not yet due; a frame sent now would make two in the
    // record.
    r.now = kNoon.toSecsSinceEpoch() - 1;
    r.timers.OnTimer(ViewTimers::kScheduleTick);
    r.TickAtNoon();
    // Another timer's expiry leaves the tasks alone.
    r.timers.OnTimer(ViewTimers::kSourceSwitchFrame);
    // C8 is the brightness 200, and D3 is the low byte of the sum of the five bytes before it, 1D3
    // hex.
    EXPECT_EQ(FramesAfter(1), Frames{HexBytes(QStringLiteral("E9 01 21 C8 00 D3 0D 0A"))});
}

TEST_F(ScheduleTimersTest, AUserModeTaskCallsTheModeOnTheDeviceOrItsFileWithoutALink)
{
    TimersRig& r = *rig;
    ScheduleTask task = TimersRig::NoonTask(kTaskCallUserMode);
    // The task counts modes from 0, so 2 means user mode 3: file UseConfig3.ini without a link,
    // and 03 in the frame with one.
    task.ModeNum = 2;
    r.AddTask(task);
    ASSERT_NO_FATAL_FAILURE(r.SaveTwoWindowScene(3));

    // The link is still closed, so the mode comes from its file, and the two saved windows appear
    // on the empty wall.
    r.TickAtNoon();
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 2);
    EXPECT_TRUE(boxes.TextKeys().empty());

    r.session.Wall().ClearWindows();
    ASSERT_TRUE(r.OpenLink(device));
    r.now += 1; // RunFlag back to 0
    r.timers.OnTimer(ViewTimers::kScheduleTick);
    // The same task can fire again only because the tick one second later released it.
    r.TickAtNoon();
    EXPECT_EQ(FramesAfter(1), Frames{HexBytes(QStringLiteral("E9 01 11 03 00 FE 0D 0A"))});
    // With a link the device calls the mode itself, and the file is not read into the wall.
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 0);
}

TEST_F(ScheduleTimersTest, AWindowTaskSwitchesTheVisibleWindowsItFindsAndSendsLayoutAndBrightness)
{
    TimersRig& r = *rig;
    // Window 1 on input 1 with a hidden copy under it; window 2 exists only hidden.
    r.AddWindow(1, 1, {960, 480, 1924, 1212});
    r.AddWindow(1, 1, {0, 0, 1920, 1080}, true);
    r.AddWindow(2, 2, {0, 0, 960, 540}, true);
    ScheduleTask task = TimersRig::NoonTask(kTaskSwitchWindows);
    task.BSubTaskW = {true, true, false, false, false, false};
    // The window with no visible copy, number 2, is not switched to input 5: no layout goes out
    // for it and its source stays 1.
    task.SubTaskS = {2, 4, 0, 0, 0, 0}; // inputs 3 and 5
    task.Brightness = 0x90;
    r.AddTask(task);
    ASSERT_TRUE(r.OpenLink(device));
    // In the layout frame the corner goes out as 03C0 and 01E0, which are 960 and 480. Width and
    // height follow, not the far corner: 1924 - 960 = 964 is 03C4, and 1212 - 480 = 732 is 02DC.
    r.TickAtNoon();

    // Input 3 has the device's source code 02.
    EXPECT_EQ(FramesAfter(2),
              (Frames{
                  HexBytes(QStringLiteral("EA 01 66 20 01 02 01 00 00 00 00 00 00 00 00 00 00 00 00"
                                          " 00 00 03 C0 01 E0 03 C4 02 DC BE 0D 0A")),
                  HexBytes(QStringLiteral("E9 01 21 90 00 9B 0D 0A")),
              }));
    const WallState& wall = r.session.Wall();
    // Three windows were added and two are left: the hidden copy of window 1 is gone after the
    // switch, while the hidden window 2 remains.
    ASSERT_EQ(wall.m_pWindowList->Count(), 2);
    EXPECT_EQ(wall.m_pWindowList->At(0)->GetSource().sourceNumber, 3);
    EXPECT_EQ(wall.m_pWindowList->At(1)->GetWindowNumber(), 2);
    EXPECT_EQ(wall.m_pWindowList->At(1)->GetSource().sourceNumber, 1);
}

TEST_F(ScheduleTimersTest, TheReplayStoresTheSavedUserModesOneStepAtATimeAndEndsAfterTwelve)
{
    TimersRig& r = *rig;
    // Modes 2 and 5 get both a file and a saved mark; the steps of the other modes have nothing to
    // call.
    ASSERT_NO_FATAL_FAILURE(r.SaveTwoWindowScene(2));
    ASSERT_NO_FATAL_FAILURE(r.SaveTwoWindowScene(5));
    UserModeFacts& userModes = r.session.UserModes();
    const UserModeTable table = UserModeFacts::TableOf(r.session.Profile());
    userModes.SetSaved(table, 2, 1);
    userModes.SetSaved(table, 5, 1);
    const auto& saved = userModes.SavedTable(table);
    ASSERT_TRUE(r.OpenLink(device));

    r.timers.StartUserModeReplay();
    for (int step = 0; step < ScheduleTimers::kReplaySteps; ++step) {
        // Checked before each expiry, so a replay that ends too early is reported with its step.
        EXPECT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kUserModeReplay)) << step;
        r.timers.OnTimer(ViewTimers::kUserModeReplay);
        if (saved[std::size_t(step)] != 0) {
            // The store is sent some time after the call. Waiting past that delay at a saved mode
            // keeps the next step from running in between.
            ASSERT_TRUE(Delivered(r.session, device, ScheduleTimers::kStoreAfterCallMs + 300));
        }
    }
    EXPECT_EQ(r.timers.ReplayStep(), ScheduleTimers::kReplaySteps);
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kUserModeReplay));
    // The last mode called stays the current one.
    EXPECT_EQ(r.session.UserModes().CurrentUserMode(), 5);

    // Each stored mode follows the second layout of its call.
    std::vector<int> commands;
    std::vector<QByteArray> stores;
    for (const QByteArray& frame : device.Frames()) {
        // Runs of one command are entered once, so the list shows the order of the commands and
        // not how many frames each took.
        if (commands.empty() || commands.back() != CommandOf(frame)) {
            commands.push_back(CommandOf(frame));
        }
        if (CommandOf(frame) == 0x10) {
            stores.push_back(frame);
        }
    }
    // Both saved modes give the same five entries, with the store, 10 hex, at the end of each
    // group.
    EXPECT_EQ(commands,
              (std::vector<int>{0x55, 0x66, 0x55, 0x66, 0x10, 0x55, 0x66, 0x55, 0x66, 0x10}));
    // The fourth byte is the mode and the sixth the low byte of the sum: E9 + 01 + 10 + 02 is FC,
    // and with 05 it is FF.
    EXPECT_EQ(stores, (Frames{HexBytes(QStringLiteral("E9 01 10 02 00 FC 0D 0A")),
                              HexBytes(QStringLiteral("E9 01 10 05 00 FF 0D 0A"))}));
    EXPECT_TRUE(boxes.TextKeys().empty());
}

TEST_F(ScheduleTimersTest, AReplayedModeWhoseFileFailsIsNotStored)
{
    TimersRig& r = *rig;
    // Marked as saved, but no scene file is written for mode 1, so the first step finds nothing to
    // load.
    r.session.UserModes().SetSaved(UserModeFacts::TableOf(r.session.Profile()), 1, 1);
    ASSERT_TRUE(r.OpenLink(device));
    r.timers.StartUserModeReplay();
    r.timers.OnTimer(ViewTimers::kUserModeReplay);
    // Waits past the store delay, so an empty record shows that the store was dropped and not
    // merely late.
    ASSERT_TRUE(Delivered(r.session, device, ScheduleTimers::kStoreAfterCallMs + 300));
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("UseModeNoneDataText")});
    // One step does not finish the replay, so its timer is stopped by hand.
    r.session.Device().Timers().Stop(ViewTimers::kUserModeReplay);
}

TEST_F(ScheduleTimersTest, TheOpenSequenceSendsItsLinesOnePerTickThenStopsRearmed)
{
    TimersRig& r = *rig;
    const QString ini = r.ConfigFile(QStringLiteral("ScrConfig.ini"));
    const QString section = QStringLiteral("Operation");
    // OTotal counts down the lines still to send, and OCount is the number it returns to; both
    // begin at 3 for the three data lines.
    for (const auto& [key, value] : {std::pair{"Switch", "1"},
                                     {"Delay", "60000"},
                                     {"Type", "2"},
                                     {"ScreenID", "1"},
                                     {"BaudRate", "3"},
                                     {"OCount", "3"},
                                     {"OTotal", "3"},
                                     {"OData1", "01"},
                                     {"OData2", "02"},
                                     {"OData3", "03"}}) {
        ASSERT_TRUE(
            ProfileIni::WriteString(ini, section, QLatin1String(key), QLatin1String(value)));
    }
    ASSERT_TRUE(r.OpenLink(device));
    // Start arms the timer and sends no line itself; the lines go out on the expiries that follow.
    r.screenPower.Start(ScreenPowerAction::Open);
    for (int tick = 0; tick < 3; ++tick) {
        r.screenPower.OnTimer(ViewTimers::kScreenOpen);
        // The timer is still active after the third line, because the end is noticed on the next
        // expiry.
        EXPECT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kScreenOpen));
    }
    // The fourth expiry finds no line left, stops the timer and sets OTotal back to 3 for the next
    // start.
    r.screenPower.OnTimer(ViewTimers::kScreenOpen);
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kScreenOpen));
    EXPECT_EQ(ProfileIni::GetInt(ini, section, QStringLiteral("OTotal"), -1), 3);
    // The frames differ in the data byte, 01 to 03, and so in the sum byte, 83 to 85. The fifth
    // byte, 0E, equals their length of 14.
    EXPECT_EQ(FramesAfter(3),
              (Frames{
                  HexBytes(QStringLiteral("EA 01 81 00 0E 01 02 01 03 01 01 83 0D 0A")),
                  HexBytes(QStringLiteral("EA 01 81 00 0E 01 02 01 03 01 02 84 0D 0A")),
                  HexBytes(QStringLiteral("EA 01 81 00 0E 01 02 01 03 01 03 85 0D 0A")),
              }));

    // Started with nothing left to send: the countdown is only reset.
    device.ClearRecord();
    // Stands for a countdown that had already run out when the sequence was started.
    ASSERT_TRUE(
        ProfileIni::WriteString(ini, section, QStringLiteral("OTotal"), QStringLiteral("0")));
    r.screenPower.Start(ScreenPowerAction::Open);
    r.screenPower.OnTimer(ViewTimers::kScreenOpen);
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kScreenOpen));
    EXPECT_EQ(ProfileIni::GetInt(ini, section, QStringLiteral("OTotal"), -1), 3);
    // Gives a wrongly sent line time to arrive before the record is found empty.
    ASSERT_TRUE(Delivered(r.session, device, 300));
    EXPECT_TRUE(device.Frames().empty());
}

} // namespace
