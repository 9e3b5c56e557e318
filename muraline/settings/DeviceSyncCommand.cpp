/*
 * Runs one menu entry with two meanings: a request for the device's state, or a reset in the
 * edge-blending kind. The kind is read at each state query and again when the entry is chosen, so
 * caption and action both follow the current device.
 */
#include "settings/DeviceSyncCommand.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "link/session/SetupFrames.h"
#include "settings/SettingsParts.h"
#include "shell/language/LanguageText.h"
#include "wall/api/WallFrames.h"

DeviceSyncCommand::DeviceSyncCommand(const ControllerContext& context, const SettingsParts& parts,
                                     FusionChannelReset& fusionChannels, QObject* parent)
    : m_sender(context.sender), m_device(context.device), m_texts(context.texts),
      m_frames(parts.frames), m_reset(context, parts, fusionChannels, parent),
      m_commands(context.commands)
{
    m_commands.Add(
        ID_SYNC_DEVICE, [this](int) { OnSyncDevice(); },
        [this](int) {
            const bool reset = m_device.Kind() == DeviceKind::EdgeBlending;
            return CaptionedState(m_texts.Caption(reset ? kResetCaption : kSyncCaption));
        });
    m_commands.NotifyStateChanged();
}

void DeviceSyncCommand::OnSyncDevice()
{
    if (m_device.Kind() == DeviceKind::EdgeBlending) {
        // Returns before the question below, which concerns the read-back only.
        m_reset.Run();
        return;
    }
    // Consent comes before the link check, so with a closed link the operator answers first and
    // then learns why nothing was sent.
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("SyncDeviceText")) != MessageBoxSeam::IDOK) {
        return;
    }
    if (m_frames.LinkOpenOrSayWhy()) {
        m_sender.SendFrameTextQuiet(SetupFrames::ReadBack());
    }
}
