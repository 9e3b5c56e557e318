#include "settings/DeviceSyncCommand.h"

#include "MessageBoxSeam.h"
#include "link/session/SetupFrames.h"
#include "wall/commands/LinkClosedNotice.h"
#include "wall/session/ViewSession.h"

DeviceSyncCommand::DeviceSyncCommand(ViewSession& session, FusionChannelReset& fusionChannels,
                                     QObject* context)
    : m_session(session), m_reset(session, fusionChannels, context), m_commands(session.Commands())
{
    m_commands.Add(
        ID_SYNC_DEVICE, [this](int) { OnSyncDevice(); },
        [this](int) {
            const bool reset = m_session.Link().m_state.m_deviceKind == DeviceKind::EdgeBlending;
            return CaptionedState(m_session.Texts().Caption(reset ? kResetCaption : kSyncCaption));
        });
    m_commands.NotifyStateChanged();
}

void DeviceSyncCommand::OnSyncDevice()
{
    if (m_session.Link().m_state.m_deviceKind == DeviceKind::EdgeBlending) {
        m_reset.Run();
        return;
    }
    if (m_session.Texts().LangMessageBox(
            MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
            QStringLiteral("SyncDeviceText")) != MessageBoxSeam::IDOK) {
        return;
    }
    if (LinkOpenOrSayWhy(m_session)) {
        m_session.Link().CurrentLink().SendFrameTextQuiet(SetupFrames::ReadBack());
    }
}
