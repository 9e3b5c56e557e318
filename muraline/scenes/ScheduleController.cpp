/*
 * Turns ribbon commands and dialog buttons into a running state, a console tick and frames for the
 * device. Both routes meet in Start, Stop and SendScheduleTasks: the ribbon handlers first test
 * the running state, the dialog's do not. Frames pass through Send, which checks the link and
 * hands them to the pacer. The run state held here is also what the tick works on, so sending the
 * list or stopping resets its chains.
 */
#include "scenes/ScheduleController.h"

#include "MessageBoxSeam.h"
#include "core/FrameSender.h"
#include "link/protocol/ShortFrame.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceModel.h"
#include "models/DeviceType_State.h"
#include "profile/DeviceProfile.h"
#include "profile/ViewTimers.h"
#include "scenes/api/ScheduleRunning.h"
#include "scenes/schedule/ScheduleFile.h"
#include "scenes/schedule/ScheduleFrames.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallTrees.h"
#include "wall/model/ViewNames.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/TourLists.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace {

// The captions of the ribbon caption table.
constexpr int kScheduleCaption = 152;
constexpr int kStartCaption = 168;
constexpr int kStopCaption = 169;
constexpr int kSyncCaption = 170;

const QString kNoTasks = QStringLiteral("5C");
const QString kStopTasks = QStringLiteral("76");
const QString kReportTasks = QStringLiteral("5B");

} // namespace

// The pacer's callback holds the sender by reference, one reason why the controls must outlive
// this object. The commands are registered last, when the members their handlers use exist.
ScheduleController::ScheduleController(const ControllerContext& controls, const SceneParts& parts,
                                       QObject* context)
    : m_trees(parts.trees), m_frameServices(parts.frameServices), m_controls(controls),
      m_profile(parts.profile), m_names(parts.names), m_inputTypes(parts.inputTypes),
      m_timers(parts.timers), m_language(parts.language),
      m_pacer(context, [&sender = controls.sender](
                           const QString& frame) { sender.SendFrameTextQuiet(frame); }),
      m_running(parts.schedule), m_commands(controls.commands)
{
    m_run.stamp = QDateTime::currentSecsSinceEpoch();
    Register();
}

void ScheduleController::Register()
{
    // Makes a state provider that reads caption and check mark at each query, so a changed
    // language or running state shows without registering again. An empty caption is passed as no
    // text at all.
    const auto state = [this](int caption, std::function<bool()> checked) {
        return [this, caption, checked = std::move(checked)](int) {
            const QString& text = m_controls.texts.Caption(caption);
            return CommandState{true, checked(),
                                text.isEmpty() ? std::nullopt : std::optional(text)};
        };
    };
    const auto running = [this] {
        return m_running.IsRunning();
    };
    // Stop carries the check mark while nothing runs, so Start and Stop show as a pair with one of
    // them marked.
    const auto stopped = [this] {
        return !m_running.IsRunning();
    };
    struct Row
    {
        int command;
        CommandRegistry::Handler handler;
        CommandRegistry::StateProvider state;
    };
    const Row rows[] = {
        {ID_TASK_SCHEDULE, [this](int) { OnTaskSchedule(); }, state(kScheduleCaption, running)},
        {ID_START_SCHEDULE, [this](int) { OnStartSchedule(); }, state(kStartCaption, running)},
        {ID_STOP_SCHEDULE, [this](int) { OnStopSchedule(); }, state(kStopCaption, stopped)},
        {ID_SYNC_DEVICE_SCHEDULE, [this](int) { OnSyncDeviceSchedule(); },
         state(kSyncCaption, [] { return false; })},
    };
    for (const auto& [command, handler, provider] : rows) {
        m_commands.Add(command, handler, provider);
    }
}

bool ScheduleController::IsScheduleRunning() const
{
    return m_running.IsRunning();
}

// Made afresh for each use, because folder and names depend on the model that is current at that
// moment.
ScheduleFile ScheduleController::File() const
{
    return ScheduleFile(m_profile.ModelConfigFolder(), ScheduleNamesOf(m_profile.ModelObject()));
}

bool ScheduleController::LinkUsable() const
{
    return m_controls.sender.Reference().IsUsable();
}

// The one gate for outgoing frames. An empty text is dropped here too, so callers may pass on a
// builder's result that holds no frame.
void ScheduleController::Send(const QString& frameText, int pauseAfterMs)
{
    if (LinkUsable() && !frameText.isEmpty()) {
        m_pacer.Send(frameText, pauseAfterMs);
    }
}

void ScheduleController::SendShortFrame(const QString& command)
{
    Send(BuildShortFrame(m_profile.Kind(), m_profile.Model(), command, QStringLiteral("01"),
                         QStringLiteral("00"), QStringLiteral("00")),
         0);
}

// Chains and stamp are reset before the file is read, so the cyclic tasks count from this send
// even when the list turns out empty.
void ScheduleController::SendScheduleTasks()
{
    ScheduleRunState& run = RunState();
    run.ClearChains();
    run.stamp = QDateTime::currentSecsSinceEpoch();

    const std::vector<ScheduleTask> tasks = File().Load();
    const DeviceType_State* model = m_profile.ModelObject();
    // Without a model no task frame can be built, since the builder takes the model by reference;
    // that case shares the answer for an empty list.
    if (tasks.empty() || model == nullptr) {
        SendShortFrame(kNoTasks);
        return;
    }
    // The tasks left out, by the reason, so that the operator hears of each reason once.
    std::map<QString, QStringList> refused;
    // The position sent is the task's place in the file, and a refused task does not close the
    // gap: if the second of three is refused, frames go out for positions 0 and 2.
    for (std::size_t position = 0; position < tasks.size(); ++position) {
        const BuiltFrame frame = BuildScheduleTaskFrame(tasks[position], int(position), *model);
        if (frame.IsRefused()) {
            refused[frame.refusalKey].append(frame.refusalInsert);
        } else {
            Send(frame.text, kTaskFramePauseMs);
        }
    }
    // Shown after the loop, so the accepted frames are already with the pacer before a message
    // appears. Tasks refused for the same reason share one box, their inserts joined by commas.
    for (const auto& [key, numbers] : refused) {
        m_controls.texts.LangMessageBox(MessageBoxSeam::MB_ICONWARNING, key,
                                        numbers.join(QStringLiteral(", ")));
    }
}

void ScheduleController::Start()
{
    // A closed link only skips the frames: the console's tick still runs the scene-file tasks.
    if (m_names.m_scheduleCommunicate) {
        m_timers.Start(ViewTimers::kScheduleTick, kTickMs);
    }
    m_running.SetRunning(true);
}

// The tick and the chains end before the device is told, and none of that depends on the link:
// with a closed link only the stop frame is lost.
void ScheduleController::Stop()
{
    m_timers.Stop(ViewTimers::kScheduleTick);
    ScheduleRunState& run = RunState();
    run.ClearChains();
    m_running.SetRunning(false);
    SendShortFrame(kStopTasks);
}

void ScheduleController::OnStartSchedule()
{
    if (!m_running.IsRunning()) {
        Start();
        SendScheduleTasks();
    }
}

// The dialog calls this directly and not through a registered command, so the ribbon's check marks
// have to be refreshed here.
void ScheduleController::StartFromDialog()
{
    Start();
    SendScheduleTasks();
    m_controls.commands.NotifyStateChanged();
}

void ScheduleController::OnStopSchedule()
{
    if (m_running.IsRunning()) {
        Stop();
    }
}

void ScheduleController::StopFromDialog()
{
    Stop();
    m_controls.commands.NotifyStateChanged();
}

void ScheduleController::OnSyncDeviceSchedule()
{
    SendShortFrame(kReportTasks);
}

// Gathers a snapshot for the dialog. Missing trees or a missing model leave the lists concerned
// empty and the mode count 0.
ScheduleDialogContext ScheduleController::Opening() const
{
    ScheduleDialogContext opening;
    const DeviceType_State* model = m_profile.ModelObject();
    opening.language = m_language();
    opening.modelCode = m_profile.Model();
    opening.modeCount = model != nullptr ? model->GetModeCount() : 0;
    opening.modelFolder = m_profile.ModelConfigFolder();
    opening.names = ScheduleNamesOf(model);
    opening.link = m_controls.sender.Reference();
    const ViewFrameServices* frame = m_frameServices;
    if (m_profile.IsNewGeneration()) {
        if (frame != nullptr) {
            opening.userModeNames =
                TourLists::UserModeNames(frame->TopLevelTexts(SourceTreeIds::ID_USER_MODE_TREE_32));
        }
    } else {
        const auto& names = m_names.m_sceneNames;
        // The model's count may exceed the name table or be 0; the clamp keeps the copied range
        // inside the table. With 12 names and a count of 16, 12 are listed.
        const int count = std::clamp(opening.modeCount, 0, int(names.size()));
        opening.userModeNames = QStringList(names.begin(), names.begin() + count);
    }
    if (frame != nullptr) {
        opening.sourceNames = frame->TopLevelTexts(m_trees.GetSourceTreeId());
    }
    const QStringList& types = m_inputTypes.Names();
    // Keeps the type list as long as the source list, so one index serves both: with five sources
    // and three types, the last two types are empty strings.
    for (qsizetype k = 0; k < opening.sourceNames.size(); ++k) {
        opening.inputTypes.append(types.value(k));
    }
    return opening;
}

void ScheduleController::OnTaskSchedule()
{
    if (m_openDialog) {
        m_openDialog(Opening(), *this);
    }
    // Stamp, running state and task count are taken after the dialog has closed, because its
    // buttons may have started or stopped the schedule and its edits may have changed the file.
    RunState().stamp = QDateTime::currentSecsSinceEpoch();
    // A running schedule sends the list again, which tells the device of an empty one as well.
    if (m_running.IsRunning()) {
        SendScheduleTasks();
    } else if (File().StoredTaskCount() == 0) {
        SendShortFrame(kNoTasks);
    }
}
