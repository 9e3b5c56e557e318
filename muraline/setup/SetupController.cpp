#include "setup/SetupController.h"

#include "MessageBoxSeam.h"
#include "commands/CommandState.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"
#include "shell/language/LanguageText.h"

SetupController::SetupController(const ControllerContext& context, Wall wall, SetupDialogs dialogs,
                                 QObject* parent)
    : QObject(parent), m_context(context), m_wall(std::move(wall)), m_dialogs(std::move(dialogs)),
      m_wizardSettings(WizardRecord::Defaults()), m_commands(context.commands)
{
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
           WizardFlow::Complete(m_context.device.Model()) && m_dialogs.wizard && m_wall.apply;
}

void SetupController::OnNavigationWizard()
{
    if (!Runnable())
        return;
    WizardRun run;
    run.language = m_context.texts.Language();
    run.model = m_context.device.Model();
    run.record = m_wizardSettings;
    if (m_wall.sources)
        std::tie(run.sourceNames, run.sourceTypes) = m_wall.sources();
    const std::optional<WizardSettings> finished = m_dialogs.wizard(run);
    if (!finished)
        return;
    WizardSettings request = *finished;
    WizardRecord::SetByte(request, WizardPlacement::kFitWord, 0, 0);
    m_wall.apply(m_wizardSettings, request);
    if (WizardPlacement::Fits(m_wizardSettings)) {
        m_context.texts.LangMessageBox(
            MessageBoxSeam::MB_ICONINFORMATION, QStringLiteral("SOutputFormatText"),
            QString::number(m_wizardSettings.words[WizardPlacement::kOutputWidth]),
            QString::number(m_wizardSettings.words[WizardPlacement::kOutputHeight]));
    }
}
