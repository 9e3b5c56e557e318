/*
 * Runs the two delay dialogs and applies their answers. The frame delays go from the running state
 * to the dialog and back, then out as one frame per row through the pacer, whose callback hands
 * each text to the guarded send. The OSD delay is only stored with the OSD's own setting. A
 * cancelled dialog changes nothing.
 */
#include "settings/InputDelayCommands.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "link/channel/LinkStatus.h"
#include "osd/api/OsdSendDelay.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "wall/api/RunningState.h"
#include "wall/api/WallTrees.h"
#include "wall/session/ViewFrameServices.h"

#include <algorithm>

InputDelayCommands::InputDelayCommands(const ControllerContext& context, const SettingsParts& parts,
                                       OsdSendDelay& osdDelay, QObject* parent,
                                       InputDelayDialogs dialogs)
    : m_texts(context.texts), m_device(context.device), m_linkStatus(parts.linkStatus),
      m_trees(parts.trees), m_frame(parts.frame), m_send(SettingsSendOf(context, parts)),
      m_running(parts.running), m_osdDelay(osdDelay), m_dialogs(std::move(dialogs)),
      m_pacer(parent, [this](const QString& frame) { SendSettingsText(m_send, frame); }),
      m_commands(context.commands)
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
    // Needs at least six stored delays, since copy_n checks no bounds.
    std::copy_n(stored.begin(), kFrameDelayRows, rows.begin());
    QStringList names;
    // Without a frame the dialog still opens, with no source names.
    if (const ViewFrameServices* frame = m_frame) {
        names = frame->TopLevelTexts(m_trees.GetSourceTreeId());
    }
    const std::optional<FrameDelayRows> answer =
        m_dialogs.frameDelay(m_texts.Language(), rows, names);
    if (!answer) {
        return;
    }
    const int pause = m_linkStatus.PathInUse() == LinkPath::Serial ? kSerialPauseMs : 0;
    for (int row = 0; row < kFrameDelayRows; ++row) {
        // The device knows delays of 0 to 3 frames only.
        const int value = std::clamp((*answer)[std::size_t(row)], 0, kMostDelayFrames);
        // Stored before the send, so a closed link leaves the new delay in the running state.
        m_running.SetFrameDelay(row, value);
        // The text takes the device's kind and model now, while the link is checked when the pacer
        // passes the frame on. Row 2 with an answer of 5 goes out as row 2, value 3.
        m_pacer.Send(SettingsFrameText(m_device, QStringLiteral("22"), 1, row, value), pause);
    }
}

void InputDelayCommands::OnOsdSendDelay()
{
    if (!m_dialogs.osdSendDelay) {
        return;
    }
    const std::optional<QString> text =
        m_dialogs.osdSendDelay(m_texts.Language(), QString::number(m_osdDelay.SendDelay()));
    if (!text) {
        return;
    }
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    // The flag is needed beside the value because toInt returns 0 for unreadable text, and 0 is a
    // valid delay. " 15 " is stored as 15; "-3" and "1.5" are ignored.
    if (ok && value >= 0) {
        m_osdDelay.SetSendDelay(value);
    }
}
