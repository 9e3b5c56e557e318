/*
 * Carries out what two view timers trigger: due schedule tasks on the tick, and one user-mode file
 * per step of the replay. OnTimer picks the handler, and one busy flag covers both, so neither
 * starts inside the other. Tasks end in a scene call on the wall, in frames through the layer
 * sender, or in both a window switch and frames. Requests to call or store a user mode also
 * register the reply they expect.
 */
#include "scenes/ScheduleTimers.h"

#include "core/ReplyRoutes.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "profile/DeviceProfile.h"
#include "profile/ViewTimers.h"
#include "scenes/SceneController.h"
#include "scenes/api/UserModeFacts.h"
#include "scenes/schedule/ScheduleFile.h"
#include "wall/api/WallRedraw.h"
#include "wall/commands/SourceSwitch.h"
#include "wall/model/CRectangle.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowAttributes.h"

#include <QObject>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

constexpr char kCallUserMode[] = "11";
constexpr char kStoreUserMode[] = "10";
constexpr char kBrightness[] = "21";

// The first visible window of the number, or -1.
int VisibleWindowNumbered(const WallState& wall, int number)
{
    const int count = wall.m_pWindowList->Count();
    for (int i = 0; i < count; ++i) {
        const CRectangle* window = wall.m_pWindowList->At(i);
        if (!window->IsHidden() && window->GetWindowNumber() == number) {
            return i;
        }
    }
    return -1;
}

// Runs from the end because a removal shifts the later indexes; going down, those still to be
// visited stay valid.
void RemoveHiddenOfLayer(WallState& wall, int layer)
{
    for (int i = wall.m_pWindowList->Count() - 1; i >= 0; --i) {
        const CRectangle* window = wall.m_pWindowList->At(i);
        if (window->IsHidden() && window->GetLayerIndex() == layer) {
            wall.RemoveWindow(i);
        }
    }
}

} // namespace

ScheduleTimers::ScheduleTimers(const ControllerContext& controls, const SceneParts& parts,
                               SceneController& scenes, ScheduleRunState& runState,
                               QObject* context, ScheduleClock clock)
    : m_controls(controls), m_profile(parts.profile), m_userModes(parts.userModes),
      m_wall(parts.wall), m_timers(parts.timers), m_scenes(scenes), m_context(context),
      m_sender({.sender = controls.sender,
                .texts = controls.texts,
                .device = parts.profile,
                .syncProbe = parts.syncProbe,
                .wall = parts.wall,
                .frames = parts.frames},
               context),
      m_switch{.wall = parts.wall,
               .device = parts.profile,
               .chosenSource = parts.chosenSource,
               .inputTypes = parts.inputTypes,
               .redraw = parts.redraw},
      m_tick(runState, std::move(clock))
{
    // The connection is kept because the context may live longer than this object; the destructor
    // cuts it, so no expiry reaches a destroyed handler.
    m_timerConnection =
        QObject::connect(&m_timers, &ViewTimers::Timeout, context, [this](int id) { OnTimer(id); });
}

ScheduleTimers::~ScheduleTimers()
{
    QObject::disconnect(m_timerConnection);
}

void ScheduleTimers::OnTimer(int id)
{
    // A skipped replay expiry does not advance the step, so that user mode is taken up at the next
    // one and not lost.
    if (m_busy) {
        return;
    }
    if (id == ViewTimers::kScheduleTick) {
        OnTick();
    } else if (id == ViewTimers::kUserModeReplay) {
        OnReplayStep();
    }
}

void ScheduleTimers::StartUserModeReplay()
{
    m_replayStep = 0;
    m_timers.Start(ViewTimers::kUserModeReplay, kReplayPeriodMs);
}

void ScheduleTimers::OnTick()
{
    // The rollback clears the flag on every way out of the function; a flag left set would silence
    // both timers for good.
    const QScopedValueRollback busy(m_busy, true);
    const ScheduleFile file(m_profile.ModelConfigFolder(),
                            ScheduleNamesOf(m_profile.ModelObject()));
    for (const ScheduleTask& task : m_tick.Run(file)) {
        Perform(task);
    }
}

void ScheduleTimers::OnReplayStep()
{
    const QScopedValueRollback busy(m_busy, true);
    // Steps count from 0 and modes from 1: step 0 handles mode 1, step 11 mode 12. A mode not
    // marked as saved still uses up its step, so the replay takes 12 periods of 5 s in any case.
    const int mode = m_replayStep + 1;
    const auto& saved = m_userModes.SavedTable(m_profile);
    if (saved[std::size_t(m_replayStep)] != 0) {
        m_userModes.SetCurrentUserMode(mode);
        // A file that could not be called leaves the wall as it was: storing that would put
        // another mode's wall under this number.
        if (m_scenes.CallScene(UserModeFile(mode)) && m_sender.LinkOpen()) {
            // While the call's layout is still going out, the store has to wait, or the device
            // would keep an unfinished wall. The 1.5 s wait ends well inside the 5 s period, and
            // the link is tested again because it may have closed meanwhile.
            if (!m_scenes.LayoutPending()) {
                SendModeRequest(kStoreUserMode, mode);
            } else {
                QTimer::singleShot(kStoreAfterCallMs, m_context, [this, mode] {
                    if (m_sender.LinkOpen()) {
                        SendModeRequest(kStoreUserMode, mode);
                    }
                });
            }
        }
    }
    // Stopping at 12 keeps the step from being used as an index past 11.
    if (++m_replayStep >= kReplaySteps) {
        m_timers.Stop(ViewTimers::kUserModeReplay);
    }
}

// ModeNum counts from 0, while the device and the file names count from 1: ModeNum 2 calls mode 3,
// or UseConfig3.ini when the link is closed.
void ScheduleTimers::Perform(const ScheduleTask& task)
{
    switch (task.TaskType) {
    case kTaskCallUserMode:
        if (m_sender.LinkOpen()) {
            SendModeRequest(kCallUserMode, task.ModeNum + 1);
        } else {
            m_scenes.CallScene(UserModeFile(task.ModeNum + 1));
        }
        break;
    case kTaskLoadScene:
        m_scenes.CallScene(task.FilePath);
        break;
    case kTaskBrightness:
        SendBrightness(task.Brightness);
        break;
    case kTaskSwitchWindows:
        SwitchWindows(task);
        break;
    default:
        break;
    }
}

void ScheduleTimers::SwitchWindows(const ScheduleTask& task)
{
    WallState& wall = m_wall;
    for (int j = 0; j < kScheduleSubTasks; ++j) {
        // The task keeps the input's index in the page's list: input n is index n - 1, as the
        // device's task frame counts it.
        const int input = task.SubTaskS[std::size_t(j)] + 1;
        // Subtask j belongs to window number j + 1. A stored index of 0 means input 1; -1 becomes
        // 0 and is skipped like an unticked subtask.
        if (!task.BSubTaskW[std::size_t(j)] || input < 1 || input > kWindowInputSlots) {
            continue;
        }
        const int index = VisibleWindowNumbered(wall, j + 1);
        if (index < 0) {
            continue;
        }
        // Works on a copy of the window's present source, so the fields not set here carry over to
        // the rebuilt window.
        SourceRef source = wall.m_pWindowList->At(index)->GetSource();
        source.kind = 0;
        source.sourceNumber = input;
        const CRectangle* rebuilt = SourceSwitch::RebuildWithSource(m_switch, index, source);
        // Removing windows shifts indexes, so the index found above is not valid beyond this
        // point; the next pass searches by window number again.
        RemoveHiddenOfLayer(wall, rebuilt->GetLayerIndex());
    }
    // The layout goes out once, after all the windows are switched, and the brightness follows it
    // as the last frame.
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.SendLayout(LayerSender::kFramePauseMs);
    }
    SourceSwitch::FollowInputChange(m_switch);
    m_switch.redraw.OnInitialUpdate();
    SendBrightness(task.Brightness);
}

void ScheduleTimers::SendBrightness(int brightness)
{
    if (m_sender.LinkOpen()) {
        m_sender.Send(ValueFrame(kBrightness, brightness), kBrightnessPauseMs);
    }
}

// A value that gives no frame returns before anything is expected; otherwise a result would be
// awaited for a request never sent. The expectation is set before sending, so it is in place when
// the answer comes.
void ScheduleTimers::SendModeRequest(const char* command, int mode)
{
    const QString frame = ValueFrame(command, mode);
    if (frame.isEmpty()) {
        return;
    }
    // The device's result is shown and kept only for a request it answers.
    m_controls.routes.Pending().Expect(command == kStoreUserMode
                                           ? ReplyHandlerId::UserModeSaveResult
                                           : ReplyHandlerId::UserModeCallResult,
                                       mode);
    m_sender.Send(frame);
}

QString ScheduleTimers::ValueFrame(const char* command, int value) const
{
    // The value travels in a single byte, so 255 still passes and 256 or -1 yields an empty text.
    if (value < 0 || value > 0xFF) {
        qWarning() << "schedule: value" << value << "of command" << command
                   << "does not fit its byte; nothing sent";
        return {};
    }
    return BuildShortFrame(m_profile.Kind(), m_profile.Model(), QLatin1String(command),
                           QStringLiteral("01"), IntToHex(unsigned(value), 1),
                           QStringLiteral("00"));
}

QString ScheduleTimers::UserModeFile(int mode) const
{
    return m_profile.ModelConfigFolder() + QStringLiteral("/Config/UseConfig%1.ini").arg(mode);
}
