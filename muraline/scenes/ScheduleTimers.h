#pragma once

#include "core/ControllerContext.h"
#include "scenes/SceneParts.h"
#include "scenes/schedule/ScheduleTick.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceSwitch.h"

#include <QMetaObject>
#include <QString>

class CurrentDevice;
class QObject;
class SceneController;
struct ScheduleRunState;

// What the view's timers do for the schedules and the user modes: the one-second tick of the
// timed tasks (timer 1, started and stopped with the schedule) and the replay of the twelve
// user-mode files into the device (timer 50, one user mode every 5 s). A task's action talks to
// the device only over an open link; its frames keep the device's pauses by timers. A handler
// that is still busy (a scene's picture upload shows a modal window) lets its timer's ticks
// pass instead of running twice. UI thread only.
class ScheduleTimers
{
public:
    static constexpr int kReplaySteps = 12;
    static constexpr int kReplayPeriodMs = 5000;
    // The pause after a brightness frame.
    static constexpr int kBrightnessPauseMs = 200;
    // A replayed user mode is stored on the device after both window layouts of the scene call
    // (each half a second after its screen parameters, with the effects pause before it) have
    // gone out.
    static constexpr int kStoreAfterCallMs = 1500;

    // The parts, the scenes, the run state (the schedule controller's) and the context (owner of
    // the timers' callbacks) must outlive the timers.
    ScheduleTimers(const ControllerContext& controls, const SceneParts& parts,
                   SceneController& scenes, ScheduleRunState& runState, QObject* context,
                   ScheduleClock clock = ScheduleClockNow);
    ~ScheduleTimers();

    ScheduleTimers(const ScheduleTimers&) = delete;
    ScheduleTimers& operator=(const ScheduleTimers&) = delete;

    // The expiry of a view timer; other ids are left to their owners.
    void OnTimer(int id);

    // The replay from user mode 1 (the Import Config command of the models that take their
    // user modes from the console's files): each step calls the saved user mode's file onto the
    // wall and, when that succeeded and the link is open, stores it on the device.
    void StartUserModeReplay();
    int ReplayStep() const { return m_replayStep; }

    // The action of a task that fires: 1 calls a user mode (on the device when the link is open,
    // from its "Config/UseConfig<m>.ini" onto the wall otherwise), 3 calls its scene file, 4 sets
    // the brightness, 2 gives the visible windows 1 to 6 their sub-task's input, then sends the
    // layout and the brightness.
    void Perform(const ScheduleTask& task);

private:
    void OnTick();
    void OnReplayStep();
    void SwitchWindows(const ScheduleTask& task);
    void SendBrightness(int brightness);
    // The short frame E9 01 command value 00; empty (nothing is sent) for a value beyond a byte.
    QString ValueFrame(const char* command, int value) const;
    // Sends the call or store of the mode and notes the result it waits for.
    void SendModeRequest(const char* command, int mode);
    QString UserModeFile(int mode) const;

    ControllerContext m_controls;
    const CurrentDevice& m_profile;
    UserModeFacts& m_userModes;
    WallState& m_wall;
    ViewTimers& m_timers;
    SceneController& m_scenes;
    QObject* m_context;
    LayerSender m_sender;
    // The windows a task switches and the redraw after them.
    SourceSwitchParts m_switch;
    ScheduleTick m_tick;
    int m_replayStep = 0;
    bool m_busy = false;
    QMetaObject::Connection m_timerConnection;
};
