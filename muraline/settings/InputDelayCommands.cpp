#include "settings/InputDelayCommands.h"

#include "osd/api/OsdSendDelay.h"
#include "profile/DeviceSession.h"
#include "settings/GuardedSend.h"
#include "wall/api/RunningState.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <algorithm>

InputDelayCommands::InputDelayCommands(WallSession& session, DeviceSession& device,
                                       RunningState& running, OsdSendDelay& osdDelay,
                                       QObject* context, InputDelayDialogs dialogs)
    : m_session(session), m_device(device), m_running(running), m_osdDelay(osdDelay),
      m_dialogs(std::move(dialogs)),
      m_pacer(context, [this](const QString& frame) { SendSettingsText(m_session, frame); }),
      m_commands(device.Commands())
{
    // Each is enabled only while the program gives it its dialog.
    m_commands.Add(
        ID_DELAY_FRAME, [this](int) { OnDelayFrame(); },
        [this](int) {
            return CommandState{bool(m_dialogs.frameDelay), false, {}};
        });
    m_commands.Add(
        ID_OSD_SEND_DELAY, [this](int) { OnOsdSendDelay(); },
        [this](int) {
            return CommandState{bool(m_dialogs.osdSendDelay), false, {}};
        });
}

void InputDelayCommands::OnDelayFrame()
{
    if (!m_dialogs.frameDelay) {
        return;
    }
    const RunningState::FrameDelays& stored = m_running.Delays();
    FrameDelayRows rows = {};
    std::copy_n(stored.begin(), kFrameDelayRows, rows.begin());
    QStringList names;
    if (const ViewFrameServices* frame = m_session.FrameServices()) {
        names = frame->TopLevelTexts(m_session.GetSourceTreeId());
    }
    const std::optional<FrameDelayRows> answer =
        m_dialogs.frameDelay(m_device.Language(), rows, names);
    if (!answer) {
        return;
    }
    const int pause = m_device.Status().PathInUse() == LinkPath::Serial ? kSerialPauseMs : 0;
    for (int row = 0; row < kFrameDelayRows; ++row) {
        // The device knows delays of 0 to 3 frames only.
        const int value = std::clamp((*answer)[std::size_t(row)], 0, kMostDelayFrames);
        m_running.SetFrameDelay(row, value);
        m_pacer.Send(SettingsFrameText(m_device.Current(), QStringLiteral("22"), 1, row, value),
                     pause);
    }
}

void InputDelayCommands::OnOsdSendDelay()
{
    if (!m_dialogs.osdSendDelay) {
        return;
    }
    const std::optional<QString> text =
        m_dialogs.osdSendDelay(m_device.Language(), QString::number(m_osdDelay.SendDelay()));
    if (!text) {
        return;
    }
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    if (ok && value >= 0) {
        m_osdDelay.SetSendDelay(value);
    }
}
