// The session's device-kind switch commands: processor, video wall, separation wall and edge
// blending, each after the operator's confirmation.
#include "MessageBoxSeam.h"
#include "models/ModelFrame.h"
#include "screens/api/ScreenGaps.h"
#include "shell/language/AppConfig.h"
#include "sources/api/InputSignals.h"
#include "wall/session/KindLayouts.h"
#include "wall/session/KindPanels.h"
#include "wall/session/KindUiPlan.h"
#include "wall/session/ViewConnection.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <QDebug>

#include <optional>

namespace {

// The model each switch starts on: the 727N for the processor kind, the 105 for the separation.
constexpr ModelCode kProcessorStartModel = 9;
constexpr ModelCode kSeparationStartModel = 105;

struct KindCommand
{
    int command;
    DeviceKind kind;
    int caption;
};

// The separation kind's caption reads "Video Wall" like the video wall's.
constexpr KindCommand kKindCommands[] = {
    {WallSession::ID_SWITCH_PROCESSOR, DeviceKind::Processor, 82},
    {WallSession::ID_SWITCH_VIDEO_WALL, DeviceKind::VideoWall, 83},
    {WallSession::ID_SWITCH_SEPARATION, DeviceKind::Separation, 85},
    {WallSession::ID_SWITCH_EDGE_BLENDING, DeviceKind::EdgeBlending, 84},
};

// The device's fusion facts edge blending starts from: no input size. The fusion channels and
// the count of warp-map sends start afresh with their owner on the switch.
void ResetFusionState(InputSignals& inputs)
{
    inputs.SetFusionInputSize({});
}

// The video wall's source tree: six root items named after the first six inputs, without
// pictures.
ModelTreeChange VideoWallSourceRoots(int tree,
                                     const std::array<QString, ViewNames::kSignalCount>& names)
{
    constexpr std::size_t kRoots = 6;
    ModelTreeChange change;
    change.tree = tree;
    for (std::size_t i = 0; i < kRoots; ++i) {
        change.items.push_back({names[i], -1, -1, 0});
    }
    return change;
}

} // namespace

void WallSession::ApplyKindUi()
{
    ModelFrame* frame = m_profile.Models().frame;
    if (frame == nullptr) {
        return;
    }
    const int activePage = m_frameServices != nullptr ? m_frameServices->ActiveOutlookPage() : 0;
    ModelUiPlan plan =
        BuildKindUiPlan(m_profile.Kind(), m_profile.Model(), frame->UserType(), activePage);
    const KindPanelTexts texts{[this](int caption) { return m_session.Texts().Caption(caption); },
                               AppConfig::DeviceName};
    AddKindPanels(plan, m_profile.Kind(), m_profile.Model(), texts);
    plan.captionBar =
        m_profile.Kind() == DeviceKind::EdgeBlending
            ? ModelCaptionBar{QStringLiteral("V 4.1"), true}
            : ModelCaptionBar{m_session.Texts().GetLangString(QStringLiteral("ViewName"),
                                                              QStringLiteral("OperateAreaName")),
                              false};
    if (m_profile.Kind() == DeviceKind::VideoWall) {
        plan.trees.push_back(VideoWallSourceRoots(GetSourceTreeId(), m_names.m_signalNames));
    }
    if (!frame->ApplyModelUi(plan)) {
        qWarning() << "the main frame lacks part of the set-up of device kind"
                   << static_cast<int>(m_profile.Kind()) << "and keeps the previous one";
    }
}

std::optional<DeviceKind> WallSession::KindOfCommand(int command)
{
    for (const KindCommand& row : kKindCommands) {
        if (row.command == command) {
            return row.kind;
        }
    }
    return std::nullopt;
}

CommandState WallSession::KindCommandState(int command) const
{
    for (const KindCommand& row : kKindCommands) {
        if (row.command == command) {
            return CaptionedState(m_session.Texts().Caption(row.caption), true,
                                  row.kind == m_profile.Kind());
        }
    }
    return CaptionedState(m_session.Texts().Caption(kSelectKindCaption));
}

void WallSession::OnSwitchDeviceKind(int command)
{
    const std::optional<DeviceKind> kind = KindOfCommand(command);
    if (!kind || *kind == m_profile.Kind()) {
        return;
    }
    if (m_session.Texts().LangMessageBox(MessageBoxSeam::MB_OKCANCEL |
                                             MessageBoxSeam::MB_ICONINFORMATION,
                                         QStringLiteral("SDeviceText")) != MessageBoxSeam::IDOK) {
        return;
    }
    // The leaving part: the names of the kind left go to its files before anything changes (the
    // separation set-up keeps the separation modes' names where they are).
    SaveSignalNames(*kind != DeviceKind::Separation);
    switch (*kind) {
    case DeviceKind::Processor:
        m_wall.m_screenLayout.currentWall = 1;
        m_profile.SelectModel(kProcessorStartModel);
        m_profile.SetDeviceKind(DeviceKind::Processor);
        // The names of the kind entered, once it is set: they are read from its files.
        LoadModelFiles();
        ApplyKindUi();
        // Takes the processor kind, disconnects and rewrites its configuration.
        RewriteProcessorConfig();
        m_session.SetDeviceIp(ConnectionSettings().m_deviceIp);
        return;
    case DeviceKind::VideoWall:
        m_profile.SetDeviceKind(DeviceKind::VideoWall);
        // A splicer numbers its sources itself: no processor model may translate them.
        m_profile.SetModelObject(nullptr);
        LoadModelFiles();
        m_windowModify = true;
        PresetVideoWallLayout(m_wall.m_screenLayout);
        m_wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
        ApplyKindUi();
        break;
    case DeviceKind::Separation:
        // The set-up shows the kind's categories and pages itself, as for the device's answer.
        m_profile.TakeSeparationModel(kSeparationStartModel);
        m_connect->SetupSeparationKind();
        break;
    case DeviceKind::EdgeBlending:
        m_profile.SetDeviceKind(DeviceKind::EdgeBlending);
        LoadModelFiles();
        ResetFusionState(m_inputs);
        ApplyKindUi();
        break;
    }
    m_wall.ClearWindows();
    m_profile.ResetDeviceState();
    OnInitialUpdate();
    m_session.Connector().OnDisconnect();
    RewriteKindConfig();
    // The video wall, like the processor kind, is reached again at the default device address.
    if (*kind == DeviceKind::VideoWall) {
        m_session.SetDeviceIp(ConnectionSettings().m_deviceIp);
    }
    m_session.Commands().NotifyStateChanged();
}
