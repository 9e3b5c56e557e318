/*
 * Checks how the schedule controller turns start, stop, sync and dialog commands into device
 * frames, run state, check marks and a running tick. Tasks go into the model's schedule file
 * first; a command then enters through OnCommand or a direct call, and the frames that reach a
 * simulated device over loopback UDP are compared byte by byte. The fixture writes the language
 * file and sets the device listening before it builds the rig, and a test that expects frames
 * opens the link itself. Session timers do the sending, so a test runs the event loop before it
 * reads the device's record.
 */
#include "scenes/ScheduleController.h"

#include "../wall/session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "ScenePartsOf.h"
#include "SessionStack.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "scenes/schedule/ScheduleFile.h"
#include "wall/session/SessionReadBackHost.h"
#include "wall/session/WallRefresh.h"
#include "wall/session/WallSession.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

// The least gap the device may see between two task frames: the 300 ms pause less what a loaded
// machine adds to the device thread's timestamp of the earlier frame; a pause of the 200 ms that
// other frames take, or none, stays below it.
constexpr std::chrono::milliseconds kLeastTaskGap(250);

// In these three frames the sixth byte is the low byte of the sum of the five before it: E9 + 01 +
// 5C is 146 hex, which gives 46.
const QByteArray kNoTasks = HexBytes(QStringLiteral("E9 01 5C 00 00 46 0D 0A"));
const QByteArray kStop = HexBytes(QStringLiteral("E9 01 76 00 00 60 0D 0A"));
const QByteArray kReport = HexBytes(QStringLiteral("E9 01 5B 00 00 45 0D 0A"));

// The session of a 713 with the schedule over a plain widget.
class ScheduleRig : private WallRefresh
{
public:
    // The stack is built before the schedule because the schedule takes its device context and
    // scene parts from it. The layout code 4 is the model code that the dialog test later expects
    // in the opening context.
    ScheduleRig()
        : stack(ViewEnvironment{}, *this, ViewWindow{&window, &window}),
          schedule(stack.wall.Device().Context(), ScenePartsOf(stack), &window)
    {
        UseModelLayout(session, 4);
        // The model's Config folder is made before a test appends its first task to the schedule
        // file.
        QDir().mkpath(session.Profile().GetModelConfigFolder() + QStringLiteral("/Config"));
    }

    // Built afresh on each call from the profile's folder and device type, so the rig keeps no
    // second copy of either that could fall out of step with the session.
    ScheduleFile File() const
    {
        return ScheduleFile(session.Profile().GetModelConfigFolder(),
                            ScheduleNamesOf(session.Profile().DeviceType()));
    }

    // Appends a task of the type that calls user mode mode (from 1) once, at the list's end.
    void AddTask(int type, int mode, int second)
    {
        ScheduleTask task =
            FreshScheduleTask(File().Names(), session.Profile().GetModelConfigFolder());
        task.TaskType = type;
        // Modes count from 1 for the caller and from 0 in the task, so mode 2 is stored as 1,
        // while the frame carries 02 again.
        task.ModeNum = mode - 1;
        task.Year = 2030;
        task.Month = 1;
        task.Day = 2;
        task.Time = 3;
        task.Minute = 4;
        task.Second = second;
        // The id is made from the filled task, so this comes after the date and time are set.
        // Tests that add several tasks give each its own second, which keeps the tasks apart.
        task.TaskId = ScheduleTaskId(task, File().Names().suffix);
        // Places count from 1: on an empty list the task goes to place 1, after sixteen tasks to
        // place 17. A failed append is fatal for this helper only; the calling test runs on.
        ASSERT_TRUE(File().Append(task, File().StoredTaskCount() + 1));
    }

    // A command without a registered state reads as a default CommandState instead of ending the
    // test on an empty optional.
    bool Checked(int command)
    {
        return session.Device().Commands().State(command).value_or(CommandState{}).checked;
    }

    // The stack and the schedule keep to this widget, so it is declared first and, as members go
    // in reverse order, destroyed after both.
    QWidget window;
    SessionStack stack;
    WallSession& session = stack.wall;
    ScheduleController schedule;

private:
    // The rig shows no wall, so a request to redraw it ends here.
    void RefreshWall(int, int) override {}
};

// The rig is the last member and so is destroyed first, while the folder, the message box recorder
// and the device that it works with still exist.
class ScheduleControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The test of the seventeenth task looks for English wording in the message, so the
        // shipped language file is copied into the test folder before the rig's session exists.
        QFile english(ShippedResource(QStringLiteral("Languages/English.ini")));
        ASSERT_TRUE(english.open(QIODevice::ReadOnly));
        folder.Write(QStringLiteral("Languages/English.ini"), english.readAll());
        ASSERT_TRUE(device.ListenUdp());
        rig = std::make_unique<ScheduleRig>();
    }

    // Kept out of SetUp so that the closed-link test can simply leave the call out.
    bool Open() { return OpenLoopbackLink(rig->session, rig->window, device); }

    // The frames the device has, with those the session's timers send within 500 ms.
    std::vector<QByteArray> SettledFrames()
    {
        // The wait outlasts one 300 ms pause between task frames, so a frame sent in excess lands
        // in the record and spoils the comparison. A failed delivery is noted, and the frames so
        // far are still returned.
        EXPECT_TRUE(Delivered(rig->session, device, 500));
        return device.Frames();
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    std::unique_ptr<ScheduleRig> rig;
};

// A list of a user-mode task, a scene-file task and another user-mode task: two frames, the
// second with its place in the list, 300 ms after the first by the device's clock.
TEST_F(ScheduleControllerTest, StartingSendsTheDeviceTasksPacedAndOnlyOnce)
{
    // The scene-file task at the second place goes out in no frame but keeps its number: the
    // second bytes of the two frames are 00 and 02, not 00 and 01.
    rig->AddTask(kTaskCallUserMode, 2, 5);
    rig->AddTask(kTaskLoadScene, 1, 6);
    rig->AddTask(kTaskCallUserMode, 3, 7);
    ASSERT_TRUE(Open());
    // Set by hand so that the check after the start shows that starting clears it.
    rig->schedule.RunState().chainFlag = true;

    rig->session.Device().OnCommand(ScheduleController::ID_START_SCHEDULE);
    EXPECT_TRUE(rig->schedule.IsScheduleRunning());
    EXPECT_FALSE(rig->schedule.RunState().chainFlag);
    // A start while the schedule runs must add nothing; a second sending would push the settled
    // count above two.
    rig->session.Device().OnCommand(ScheduleController::ID_START_SCHEDULE);

    ASSERT_TRUE(SpinEventLoop([&] { return device.Frames().size() >= 2; }));
    const std::vector<QByteArray> frames = SettledFrames();
    ASSERT_EQ(frames.size(), 2U);
    // The frame repeats what AddTask stored: 1E is 30 for the year 2030, 01 02 the month and day,
    // 03 04 05 the time, and the next 02 the mode counted from 1. The fourth byte, 0E, equals the
    // frame's 14 bytes.
    EXPECT_EQ(frames[0], HexBytes(QStringLiteral("EA 00 36 0E 1E 01 02 03 04 05 02 00 0D 0A")));
    EXPECT_EQ(frames[1], HexBytes(QStringLiteral("EA 02 36 0E 1E 01 02 03 04 07 03 00 0D 0A")));
    const auto times = device.FrameTimes();
    EXPECT_GE(times[1] - times[0], kLeastTaskGap);
    EXPECT_TRUE(boxes.Requests().empty());
}

// Takes the dialog's way of starting, and with four tasks in a row shows that the pause holds
// beyond the first pair of frames.
TEST_F(ScheduleControllerTest, ManyTasksArePacedFrameByFrame)
{
    for (int k = 1; k <= 4; ++k) {
        rig->AddTask(kTaskCallUserMode, k, k);
    }
    ASSERT_TRUE(Open());
    rig->schedule.StartFromDialog();
    ASSERT_TRUE(SpinEventLoop([&] { return device.Frames().size() >= 4; }));
    const auto times = device.FrameTimes();
    // Starts at 1 because each frame is measured against the one before it; four frames give three
    // gaps.
    for (std::size_t k = 1; k < times.size(); ++k) {
        EXPECT_GE(times[k] - times[k - 1], kLeastTaskGap) << k;
    }
}

// An empty list is not passed over in silence: one frame tells the device so.
TEST_F(ScheduleControllerTest, AnEmptyListTellsTheDeviceItHasNoTasks)
{
    ASSERT_TRUE(Open());
    rig->schedule.OnStartSchedule();
    EXPECT_EQ(SettledFrames(), std::vector<QByteArray>{kNoTasks});
}

TEST_F(ScheduleControllerTest, StopSendsTheStopFrameOnlyWhileRunningAndTheDialogsStopAlways)
{
    ASSERT_TRUE(Open());
    // The schedule is not running yet, so the menu's stop sends nothing, while StopFromDialog
    // below sends its frame in the same state.
    rig->session.Device().OnCommand(ScheduleController::ID_STOP_SCHEDULE);
    EXPECT_TRUE(SettledFrames().empty());

    rig->schedule.StopFromDialog();
    EXPECT_EQ(SettledFrames(), std::vector<QByteArray>{kStop});

    // Drops the stop frame just checked, so the last comparison begins with what the new start
    // sends.
    device.ClearRecord();
    rig->schedule.OnStartSchedule();
    rig->schedule.RunState().chainFlag = true;
    rig->session.Device().OnCommand(ScheduleController::ID_STOP_SCHEDULE);
    EXPECT_FALSE(rig->schedule.IsScheduleRunning());
    EXPECT_FALSE(rig->schedule.RunState().chainFlag);
    // The list is empty, so the start contributes the no-tasks frame and the stop follows it.
    EXPECT_EQ(SettledFrames(), (std::vector<QByteArray>{kNoTasks, kStop}));
}

// Starting alone leaves the tick idle; it runs only when the communicate switch is on at the
// start, and stopping ends it.
TEST_F(ScheduleControllerTest, TheCommunicateSwitchStartsTheConsolesTickWithTheSchedule)
{
    ASSERT_TRUE(Open());
    ViewTimers& timers = rig->session.Device().Timers();
    rig->schedule.OnStartSchedule();
    EXPECT_FALSE(timers.IsActive(ViewTimers::kScheduleTick));
    rig->schedule.OnStopSchedule();

    // Changed while the schedule is stopped, so the next start is the first to meet the new value.
    rig->session.Names().m_scheduleCommunicate = true;
    rig->schedule.StartFromDialog();
    EXPECT_TRUE(timers.IsActive(ViewTimers::kScheduleTick));
    rig->schedule.OnStopSchedule();
    EXPECT_FALSE(timers.IsActive(ViewTimers::kScheduleTick));
}

// Nothing goes out on a closed link, and nothing is shown: the schedule starts and stops all the
// same, so that the console's tick runs the tasks that need no device (scene files).
TEST_F(ScheduleControllerTest, OnAClosedLinkNothingIsSentAndTheScheduleRunsAllTheSame)
{
    // Open() is not called in this test, so the link stays closed throughout and the device's
    // record must end empty.
    rig->AddTask(kTaskCallUserMode, 1, 1);
    rig->session.Names().m_scheduleCommunicate = true;
    ViewTimers& timers = rig->session.Device().Timers();
    rig->session.Device().OnCommand(ScheduleController::ID_START_SCHEDULE);
    EXPECT_TRUE(rig->schedule.IsScheduleRunning());
    EXPECT_TRUE(timers.IsActive(ViewTimers::kScheduleTick));
    rig->session.Device().OnCommand(ScheduleController::ID_STOP_SCHEDULE);
    EXPECT_FALSE(rig->schedule.IsScheduleRunning());
    EXPECT_FALSE(timers.IsActive(ViewTimers::kScheduleTick));

    rig->schedule.StartFromDialog();
    EXPECT_TRUE(rig->schedule.IsScheduleRunning());
    EXPECT_TRUE(timers.IsActive(ViewTimers::kScheduleTick));
    rig->schedule.StopFromDialog();
    // After the dialog's stop, neither the sync nor the dialog command may set the schedule
    // running again or send a frame.
    rig->session.Device().OnCommand(ScheduleController::ID_SYNC_DEVICE_SCHEDULE);
    rig->session.Device().OnCommand(ScheduleController::ID_TASK_SCHEDULE);
    EXPECT_FALSE(rig->schedule.IsScheduleRunning());
    EXPECT_FALSE(timers.IsActive(ViewTimers::kScheduleTick));
    EXPECT_TRUE(SettledFrames().empty());
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(ScheduleControllerTest, SyncAsksTheDeviceForItsList)
{
    ASSERT_TRUE(Open());
    rig->session.Device().OnCommand(ScheduleController::ID_SYNC_DEVICE_SCHEDULE);
    EXPECT_EQ(SettledFrames(), std::vector<QByteArray>{kReport});
}

// The device cannot number a seventeenth place: that task is not sent and the operator hears
// which one.
TEST_F(ScheduleControllerTest, ATaskBeyondTheDevicesPlacesIsLeftOutWithAMessage)
{
    // Sixteen scene-file tasks send nothing themselves but fill places 1 to 16, which pushes the
    // user-mode task to place 17.
    for (int k = 1; k <= 16; ++k) {
        rig->AddTask(kTaskLoadScene, 1, k);
    }
    rig->AddTask(kTaskCallUserMode, 1, 30);
    ASSERT_TRUE(Open());
    rig->schedule.OnStartSchedule();
    // Not even the no-tasks frame is expected, since the list does hold tasks.
    EXPECT_TRUE(SettledFrames().empty());
    ASSERT_EQ(boxes.Requests().size(), 1U);
    EXPECT_EQ(boxes.Requests()[0].textKey, QStringLiteral("ScheduleTaskPlaceText"));
    EXPECT_TRUE(boxes.Requests()[0].text.contains(QStringLiteral("task 17 was not sent")))
        << boxes.Requests()[0].text.toStdString();
}

TEST_F(ScheduleControllerTest, TheDialogOpensWithTheRunStateAndClosingTellsOfAnEmptyList)
{
    ASSERT_TRUE(Open());
    std::vector<ScheduleDialogContext> openings;
    std::vector<bool> running;
    // The opener takes the dialog's place: it records what it is given and returns at once, which
    // to the controller is the dialog closing. The run control it receives is the controller
    // itself.
    rig->schedule.SetDialogOpener(
        [&](const ScheduleDialogContext& opening, ScheduleRunControl& run) {
            EXPECT_EQ(&run, &rig->schedule);
            openings.push_back(opening);
            running.push_back(run.IsScheduleRunning());
        });
    // Zeroed first, so a value above 0 afterwards shows that opening the dialog set the stamp.
    rig->schedule.RunState().stamp = 0;

    rig->session.Device().OnCommand(ScheduleController::ID_TASK_SCHEDULE);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(openings[0].modelCode, 4);
    EXPECT_FALSE(running[0]);
    EXPECT_EQ(openings[0].names.suffix, QStringLiteral(",713"));
    EXPECT_EQ(openings[0].modelFolder, rig->session.Profile().GetModelConfigFolder());
    EXPECT_EQ(openings[0].modeCount, rig->session.Profile().DeviceType()->GetModeCount());
    EXPECT_TRUE(openings[0].link.IsUsable());
    EXPECT_GT(rig->schedule.RunState().stamp, 0);
    // Closing sends the list's state although the schedule was not started; with no tasks stored
    // that is the no-tasks frame.
    EXPECT_EQ(SettledFrames(), std::vector<QByteArray>{kNoTasks});

    // While it runs, closing sends the list again.
    rig->AddTask(kTaskCallUserMode, 1, 1);
    // Set directly on the session's run state rather than by a start, which would send the task
    // frame itself and hide whether closing did.
    rig->session.Schedule().SetRunning(true);
    device.ClearRecord();
    rig->session.Device().OnCommand(ScheduleController::ID_TASK_SCHEDULE);
    EXPECT_TRUE(running[1]);
    EXPECT_EQ(SettledFrames(), std::vector<QByteArray>{HexBytes(
                                   QStringLiteral("EA 00 36 0E 1E 01 02 03 04 01 01 00 0D 0A"))});
}

TEST_F(ScheduleControllerTest, TheCheckMarksFollowTheRunStateAndTheDevicesReadBack)
{
    ASSERT_TRUE(Open());
    // The marks stand in the order dialog, start, stop, sync. Idle checks the stop command alone;
    // running checks the dialog and start commands.
    const auto marks = [this] {
        return std::vector<bool>{rig->Checked(ScheduleController::ID_TASK_SCHEDULE),
                                 rig->Checked(ScheduleController::ID_START_SCHEDULE),
                                 rig->Checked(ScheduleController::ID_STOP_SCHEDULE),
                                 rig->Checked(ScheduleController::ID_SYNC_DEVICE_SCHEDULE)};
    };
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    rig->session.Device().OnCommand(ScheduleController::ID_START_SCHEDULE);
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(
        rig->session.Device().Commands().State(ScheduleController::ID_START_SCHEDULE)->caption,
        std::optional(QStringLiteral("Start Schedule Task")));

    // The device reports its schedule stopped, then running.
    int changed = 0;
    // Connected after the start command, so the count covers the two device reports alone. The
    // window as context object ends the connection with the window.
    QObject::connect(&rig->session.Device().Commands(), &CommandRegistry::StateChanged,
                     &rig->window, [&changed] { ++changed; });
    const SessionReadBackHost::PictureFileMaker noPictureFiles;
    const ReadBackSettingSinks noSinks;
    SessionReadBackHost host(rig->session, rig->session.InputTypes(), noPictureFiles, noSinks);
    ProcessorToolValues values;
    values.scheduleRunning = false;
    host.TakeToolValues(values);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    values.scheduleRunning = true;
    host.TakeToolValues(values);
    EXPECT_TRUE(rig->schedule.IsScheduleRunning());
    // The first report changes three marks at once, yet the two reports together raise the signal
    // just twice.
    EXPECT_EQ(changed, 2);
}

} // namespace
