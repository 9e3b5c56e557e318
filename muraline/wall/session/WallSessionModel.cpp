// The session's operations on the model: the model UI refresh, the input pane and the model-select
// commands.
#include "MessageBoxSeam.h"
#include "ProfileIni.h"
#include "models/ModelFactory.h"
#include "models/ModelFrame.h"
#include "screens/api/ScreenGaps.h"
#include "wall/model/InputPaneUse.h"
#include "wall/session/KindConfigFile.h"
#include "wall/session/ModelUiRefresh.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <QDebug>

namespace {

// The function lock of the model switch among the device's function locks.
constexpr std::size_t kModelSwitchLock = 8;

} // namespace

void WallSession::RefreshModelUi()
{
    if (m_frameServices != nullptr) {
        m_frameServices->SetModelCode(m_profile.Model());
    }
    // SetupModelUi uses the model object without checking it, so this test must stay around the
    // call. With no model object the screen layout keeps its previous values.
    if (m_profile.DeviceType() != nullptr) {
        SetupModelUi();
        m_profile.DeviceType()->GetDefaultLayout(m_wall.m_screenLayout);
    }
    m_wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
    // After the model is set: the reminder's switch is read from the new model's folder.
    m_profile.ResetDeviceState();
    m_wall.ClearWindows();
    // The new model's pane has not been built yet, whatever the input types say.
    m_inputTypeNames.SetStale(true);
    // Needs the stale flag just set, or it would return at once, and the cleared window list, from
    // which it works out the inputs in use.
    RefreshInputPane();
    OnInitialUpdate();
    // Comes last, so that listeners find the layout, window list and input pane already changed.
    m_session.Events().NotifyModelChanged();
}

void WallSession::SetupModelUi()
{
    ModelFrame* frame = m_profile.Models().frame;
    if (frame == nullptr) {
        return;
    }
    // The plan is only collected here: it starts from the frame's user type, the model object
    // fills it, and new-generation models add their mode trees. The frame sees nothing until
    // ApplyModelUi.
    ModelUiPlan plan = ModelUiRefresh::Begin(frame->UserType());
    m_profile.DeviceType()->SetupModelUI(BuildModelUiTexts(), plan);
    if (m_profile.IsNewGenerationModel()) {
        ModelUiRefresh::AddModeTrees(
            plan, m_names.m_userModeNames,
            ModelUiRefresh::OsdNames(m_profile.GetModelConfigFolder() +
                                         QStringLiteral("/Config/Setting.ini"),
                                     ModelUiRefresh::kOsdItemCount));
    }
    // A refusal is only logged; RefreshModelUi carries on with the new model's layout and reset.
    if (!frame->ApplyModelUi(plan)) {
        qWarning() << "the main frame lacks part of the set-up of model" << m_profile.Model()
                   << "and keeps the previous one";
    }
}

void WallSession::RefreshInputPane()
{
    // Without a model object the flag stays set, so a later call can still build the pane.
    if (!m_inputTypeNames.IsStale() || m_profile.DeviceType() == nullptr) {
        return;
    }
    // Cleared before the pane is built, so a pane the frame refuses is not tried again until
    // something sets the flag anew.
    m_inputTypeNames.SetStale(false);
    const std::array<int, kInputPaneInputs> inUse =
        InputsInUse(*m_wall.m_pWindowList, m_profile.Kind());
    ModelUiPlan plan;
    m_profile.DeviceType()->SetupInputPane(BuildModelUiTexts(), inUse, plan);
    ModelFrame* frame = m_profile.Models().frame;
    // A model that puts no input pane in the plan leaves the frame untouched, without a warning.
    if (plan.inputPane && frame != nullptr && !frame->ApplyModelUi(plan)) {
        qWarning() << "the main frame has no input pane on page" << plan.inputPane->page;
    }
}

void WallSession::OnSelectDeviceModel(int command)
{
    const std::optional<ModelCode> code = ModelCodeFromCommand(command);
    if (!code) {
        return;
    }
    if (m_running.IsLocked(kModelSwitchLock)) {
        m_session.Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                         QStringLiteral("LockFunctionText"));
        return;
    }
    // Saved while the profile still holds the old model, so this must precede SelectModel.
    // Choosing the current model again therefore saves the names and does nothing more.
    SaveSignalNames(true);
    if (*code == m_profile.Model()) {
        return;
    }
    if (!m_profile.SelectModel(*code)) {
        return;
    }
    // The files come before the UI refresh inside RewriteProcessorConfig, because the model's
    // texts are built from the signal and input type names loaded here.
    LoadModelFiles();
    RewriteProcessorConfig();
}

void WallSession::RewriteProcessorConfig()
{
    RefreshModelUi();
    m_session.Connector().OnDisconnect();
    // Set before RewriteKindConfig, which takes the file path and section from the current kind.
    m_profile.SetDeviceKind(DeviceKind::Processor);
    RewriteKindConfig();
    m_session.Commands().NotifyStateChanged();
}

void WallSession::RewriteKindConfig()
{
    // SaveAppState writes to the scratch path it is handed, not to the kind's file itself, so a
    // failed write leaves the previous section in place.
    const bool written =
        RewriteKindSection(m_profile.KindIniPath(), m_profile.KindIniSection(),
                           [this](const QString& scratch) { SaveAppState(scratch); });
    if (!written) {
        qWarning() << "the settings of the device kind could not be written to"
                   << m_profile.KindIniPath();
        m_session.Texts().LangMessageBox(MessageBoxSeam::MB_ICONWARNING,
                                         QStringLiteral("KindConfigFailText"),
                                         m_profile.KindIniPath());
    }
}
