#include "settings/DeviceSyncCommand.h"

#include "MessageBoxSeam.h"
#include "link/session/SetupFrames.h"
#include "profile/DeviceSession.h"
#include "wall/session/WallSession.h"

DeviceSyncCommand::DeviceSyncCommand(WallSession& session, DeviceSession& device,
                                     FusionChannelReset& fusionChannels, QObject* context)
    : m_session(session), m_device(device), m_reset(session, device, fusionChannels, context),
      m_commands(device.Commands())
{
    m_commands.Add(
        ID_SYNC_DEVICE, [this](int) { OnSyncDevice(); },
        [this](int) {
            const bool reset = m_device.Current().Kind() == DeviceKind::EdgeBlending;
            return CaptionedState(m_device.Texts().Caption(reset ? kResetCaption : kSyncCaption));
        });
    m_commands.NotifyStateChanged();
}

void DeviceSyncCommand::OnSyncDevice()
{
    if (m_device.Current().Kind() == DeviceKind::EdgeBlending) {
        m_reset.Run();
        return;
    }
    if (m_device.Texts().LangMessageBox(MessageBoxSeam::MB_OKCANCEL |
                                            MessageBoxSeam::MB_ICONINFORMATION,
                                        QStringLiteral("SyncDeviceText")) != MessageBoxSeam::IDOK) {
        return;
    }
    if (m_session.LinkOpenOrSayWhy()) {
        m_device.Sender().SendFrameTextQuiet(SetupFrames::ReadBack());
    }
}
