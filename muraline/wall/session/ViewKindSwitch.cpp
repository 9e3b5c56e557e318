// The session's device-kind switch commands: processor, video wall, separation wall and edge
// blending, each after the operator's confirmation.
#include "MessageBoxSeam.h"
#include "models/ModelFactory.h"
#include "wall/session/KindLayouts.h"
#include "wall/session/ViewConnection.h"
#include "wall/session/ViewSession.h"

#include <optional>

namespace {

// The model each switch starts on: the 727N for the processor kind, the 105 for the separation.
constexpr ModelCode kProcessorStartModel = 9;
constexpr ModelCode kSeparationStartModel = 105;

struct KindCommand
{
    int command;
    DeviceKind kind;
};

constexpr KindCommand kKindCommands[] = {
    {ViewSession::ID_SWITCH_PROCESSOR, DeviceKind::Processor},
    {ViewSession::ID_SWITCH_VIDEO_WALL, DeviceKind::VideoWall},
    {ViewSession::ID_SWITCH_SEPARATION, DeviceKind::Separation},
    {ViewSession::ID_SWITCH_EDGE_BLENDING, DeviceKind::EdgeBlending},
};

} // namespace

std::optional<DeviceKind> ViewSession::KindOfCommand(int command)
{
    for (const KindCommand& row : kKindCommands) {
        if (row.command == command) {
            return row.kind;
        }
    }
    return std::nullopt;
}

void ViewSession::OnSwitchDeviceKind(int command)
{
    const std::optional<DeviceKind> kind = KindOfCommand(command);
    DeviceStateMirror& state = m_link.m_state;
    if (!kind || *kind == state.m_deviceKind) {
        return;
    }
    if (m_lang.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                              QStringLiteral("SDeviceText")) != MessageBoxSeam::IDOK) {
        return;
    }
    SaveSignalNames(true);
    switch (*kind) {
    case DeviceKind::Processor:
        m_wall.m_screenLayout.currentWall = 1;
        state.m_modelCode = kProcessorStartModel;
        m_pDeviceType = CreateDeviceType(kProcessorStartModel);
        LoadModelFiles();
        // Takes the processor kind, disconnects and rewrites its configuration.
        RewriteProcessorConfig();
        return;
    case DeviceKind::VideoWall:
        SetDeviceKind(DeviceKind::VideoWall);
        m_windowModify = true;
        PresetVideoWallLayout(m_wall.m_screenLayout);
        m_wall.ResetScreenGroups(state.m_gapHorizontal, state.m_gapVertical);
        break;
    case DeviceKind::Separation:
        state.m_modelCode = kSeparationStartModel;
        m_windowModify = true;
        m_connect->SetupSeparationKind();
        m_wall.ResetScreenGroups(state.m_gapHorizontal, state.m_gapVertical);
        break;
    case DeviceKind::EdgeBlending:
        SetDeviceKind(DeviceKind::EdgeBlending);
        break;
    }
    m_wall.ClearWindows();
    state.ResetDeviceSettings(*this);
    m_connect->m_connector.OnDisconnect();
    RewriteKindConfig();
    m_commands->NotifyStateChanged();
}
