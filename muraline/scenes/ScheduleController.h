#pragma once

#include "core/CommandScope.h"
#include "core/ControllerContext.h"
#include "link/session/DeviceLinkRef.h"
#include "scenes/SceneParts.h"
#include "scenes/schedule/ScheduleDialogContext.h"
#include "scenes/schedule/ScheduleRunState.h"
#include "wall/commands/FramePacer.h"

#include <QString>
#include <QStringList>

#include <functional>

class CurrentDevice;
class QObject;
class ScheduleFile;
class ScheduleRunning;
class ViewFrameServices;
class WallTrees;

// Runs the schedule dialog modally with what it shows and the control its Start and Stop buttons
// act through; set where the program is wired (the dialog lives in a layer above this one).
using ScheduleDialogOpener = std::function<void(const ScheduleDialogContext&, ScheduleRunControl&)>;

// Running and synchronising the schedule. The device keeps its own copy of the tasks: starting
// the schedule sends it the list (E9 01 5C 00 00 when there are no tasks, otherwise one frame per
// user-mode, window or brightness task, 300 ms apart by a timer), stopping sends E9 01 76 00 00,
// and the sync command asks for the device's list (E9 01 5B 00 00, whose answer the schedule-task
// reply writes into TimeSchedule.ini). With the communicate switch on, starting also starts the
// console's own tick (view timer 1, every second). Every frame goes out only on a usable link and
// is skipped silently otherwise; the running state and the tick change all the same. Registers the
// ribbon's Schedule, Start, Stop and Sync commands for its lifetime. UI thread only.
class ScheduleController final : public ScheduleRunControl
{
public:
    static constexpr int ID_TASK_SCHEDULE = 33215;
    static constexpr int ID_START_SCHEDULE = 33216;
    static constexpr int ID_STOP_SCHEDULE = 33217;
    static constexpr int ID_SYNC_DEVICE_SCHEDULE = 33218;
    // The period of the console's tick (ViewTimers::kScheduleTick).
    static constexpr int kTickMs = 1000;
    static constexpr int kTaskFramePauseMs = 300;

    // The parts and the context (owner of the pacing timers) must outlive the controller.
    ScheduleController(const ControllerContext& controls, const SceneParts& parts,
                       QObject* context);

    ScheduleController(const ScheduleController&) = delete;
    ScheduleController& operator=(const ScheduleController&) = delete;

    void SetDialogOpener(ScheduleDialogOpener opener) { m_openDialog = std::move(opener); }

    // The stamp and chains of the cyclic tasks, which the tick reads and writes.
    ScheduleRunState& RunState() { return m_run; }

    // 33215: the dialog, then the stamp; a list left empty tells the device so, and a running
    // schedule sends the list again.
    void OnTaskSchedule();
    // 33216: nothing while the schedule runs.
    void OnStartSchedule();
    // 33217: only while the schedule runs.
    void OnStopSchedule();
    // 33218.
    void OnSyncDeviceSchedule();
    // The whole list to the device; clears the chain and sets the stamp.
    void SendScheduleTasks();

    // ScheduleRunControl: the dialog's Start starts the schedule even while it runs; its Stop
    // stops it and tells the device whatever the state was.
    bool IsScheduleRunning() const override;
    void StartFromDialog() override;
    void StopFromDialog() override;

private:
    void Register();
    ScheduleFile File() const;
    ScheduleDialogContext Opening() const;
    // Starts the tick when the communicate switch is on and sets the schedule running.
    void Start();
    void Stop();
    // A short frame E9 01 command 00 00 on a usable link.
    void SendShortFrame(const QString& command);
    void Send(const QString& frameText, int pauseAfterMs);
    bool LinkUsable() const;

    const WallTrees& m_trees;
    // The trees the dialog lists; null when the program handed none in.
    const ViewFrameServices* m_frameServices;
    ControllerContext m_controls;
    const CurrentDevice& m_profile;
    const ViewNames& m_names;
    const InputTypeNames& m_inputTypes;
    ViewTimers& m_timers;
    std::function<int()> m_language;
    ScheduleRunState m_run;
    FramePacer m_pacer;
    ScheduleDialogOpener m_openDialog;
    ScheduleRunning& m_running;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
