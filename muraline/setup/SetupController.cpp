#include "setup/SetupController.h"

#include "MessageBoxSeam.h"
#include "ProgramFolder.h"
#include "commands/CommandState.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"
#include "shell/language/LanguageText.h"

#include <QPointer>

namespace {

// The low byte of the flags word: the last connect dialog chose to work without a device.
constexpr int kNotConnectedByte = 0;

constexpr const char* kNotServedText = "NSPNavigationText";

} // namespace

SetupController::SetupController(const ControllerContext& context, Wall wall, Link link,
                                 SetupDialogs dialogs, QObject* parent, NavigationTiming timing)
    : QObject(parent), m_context(context), m_wall(std::move(wall)), m_link(std::move(link)),
      m_dialogs(std::move(dialogs)), m_timing(timing), m_wizardSettings(WizardRecord::Defaults()),
      m_commands(context.commands)
{
    m_answerWatch.setInterval(m_timing.answerWait);
    connect(&m_answerWatch, &QTimer::timeout, this, &SetupController::OnAnswerCheck);
    m_commands.Add(
        ID_NAVIGATION_WIZARD, [this](int) { OnNavigationWizard(); },
        [this](int) {
            CommandState state;
            state.enabled = Runnable();
            return state;
        });
    // The five-screen and the selected-source shaped splices have no layout of their own to
    // apply yet: they stay disabled, the first with its caption, the second without one.
    m_commands.Add(
        {ID_SHAPE_SPLICE_5, ID_SHAPE_SPLICE_SELECTED}, [](int) {},
        [this](int command) {
            return CaptionedState(command == ID_SHAPE_SPLICE_5
                                      ? m_context.texts.Caption(kShapeSplice5Caption)
                                      : QString(),
                                  false);
        });
    connect(&context.events, &DeviceEvents::modelChanged, this,
            [this] { m_commands.NotifyStateChanged(); });
}

bool SetupController::Runnable() const
{
    return m_context.device.Kind() == DeviceKind::Processor &&
           WizardFlow::ServesModel(m_context.device.Model()) && m_dialogs.wizard && m_wall.apply;
}

void SetupController::OnNavigationWizard()
{
    if (!Runnable())
        return;
    // Without a device to set up the operator first chooses one, or a model to work on.
    if (!m_context.sender.IsLinkOpen() && m_dialogs.connect && m_link.open) {
        RunNavigationConnect();
        return;
    }
    RunWizard();
}

void SetupController::RunNavigationConnect()
{
    m_answerWatch.stop();
    if (!m_dialogs.connect || !m_link.open)
        return;
    NavigationConnect::Choice start;
    start.connect =
        WizardRecord::Byte(m_wizardSettings, WizardRecord::kFlagsWord, kNotConnectedByte) == 0;
    if (m_link.settings)
        start.link = m_link.settings();
    start.model = m_context.device.Model();
    const std::optional<NavigationConnect::Choice> chosen =
        m_dialogs.connect(m_context.texts.Language(), ProgramFolder::DataRoot(), start);
    if (!chosen)
        return;
    WizardRecord::SetByte(m_wizardSettings, WizardRecord::kFlagsWord, kNotConnectedByte,
                          chosen->connect ? 0 : 1);
    // The answer awaited is the new link's, never one of a link still open.
    m_context.commands.Dispatch(ID_DISCONNECT);
    if (!chosen->connect) {
        if (chosen->model != m_context.device.Model())
            m_context.commands.Dispatch(chosen->modelCommand);
        PostConnectResult(false);
        return;
    }
    if (!m_link.open(chosen->link)) {
        // The reason was shown; the operator chooses again.
        PostConnectResult(true);
        return;
    }
    m_answerChecks = 0;
    m_answerWatch.start();
}

void SetupController::OnAnswerCheck()
{
    ++m_answerChecks;
    if (m_context.events.IsConnected()) {
        m_answerWatch.stop();
        PostConnectResult(false);
        return;
    }
    if (m_answerChecks < m_timing.answerChecks)
        return;
    m_answerWatch.stop();
    // A silent device: the link goes (and with it the connection's own time-out), the operator
    // chooses again.
    m_context.commands.Dispatch(ID_DISCONNECT);
    PostConnectResult(true);
}

void SetupController::PostConnectResult(bool noAnswer)
{
    QMetaObject::invokeMethod(
        this, [this, noAnswer] { OnConnectResult(noAnswer); }, Qt::QueuedConnection);
}

void SetupController::OnConnectResult(bool noAnswer)
{
    if (noAnswer) {
        RunNavigationConnect();
        return;
    }
    if (!Runnable()) {
        m_context.texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                       QLatin1String(kNotServedText));
        return;
    }
    RunWizard();
}

void SetupController::RunWizard()
{
    WizardRun run;
    run.language = m_context.texts.Language();
    run.model = m_context.device.Model();
    run.record = m_wizardSettings;
    if (m_wall.sources)
        std::tie(run.sourceNames, run.sourceTypes) = m_wall.sources();
    run.confirmSources = m_wall.confirmSources;
    const std::optional<WizardSettings> finished = m_dialogs.wizard(run);
    if (!finished)
        return;
    WizardSettings request = *finished;
    WizardRecord::SetByte(request, WizardPlacement::kFitWord, 0, 0);
    // The wall's steps outlive this call: the controller may be gone when they end.
    m_wall.apply(m_wizardSettings, request, [guard = QPointer<SetupController>(this)] {
        if (guard)
            guard->ShowOutputFormat();
    });
}

void SetupController::ShowOutputFormat()
{
    if (!WizardPlacement::Fits(m_wizardSettings))
        return;
    m_context.texts.LangMessageBox(
        MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("SOutputFormatText"),
        QString::number(m_wizardSettings.words[WizardPlacement::kOutputWidth]),
        QString::number(m_wizardSettings.words[WizardPlacement::kOutputHeight]));
}
