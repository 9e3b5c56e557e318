/*
 * Handles two EDID commands, one for the device itself and one for the input selected in the
 * source tree. Both are registered in the constructor and can end in DefineAndSend, which asks for
 * an EDID record through a dialog callback and sends the frame built from it. The dialog callbacks
 * may be empty, in which case that step does nothing.
 */
#include "sources/EdidCommands.h"

#include "ProgramFolder.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "link/channel/LinkStatus.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "profile/DeviceProfile.h"
#include "shell/language/LanguageText.h"

namespace {

// The ribbon caption entry of "EDID".
constexpr int kEdidCaption = 39;
// The device's own EDID rather than an input's.
constexpr int kOwnEdid = 0xFF;

bool TakesCustomEdid(const CurrentDevice& device)
{
    return device.Kind() == DeviceKind::Separation && device.Model() >= 106 &&
           device.Model() <= 109;
}

QString ByteText(int value)
{
    // Keeps the low byte only, so 0x105 is formatted as 0x05 would be.
    return IntToHex(static_cast<unsigned>(value) & 0xFFU, 1);
}

} // namespace

EdidCommands::EdidCommands(const ControllerContext& context, const SourcesParts& parts,
                           EdidDialogHost dialogs)
    : m_sender(context.sender), m_texts(context.texts), m_device(context.device),
      m_profile(parts.profile), m_status(parts.status), m_language(parts.language),
      m_sourceTrees(parts.sourceTrees), m_dialogs(std::move(dialogs)), m_commands(context.commands)
{
    m_commands.Add(
        ID_EDID, [this](int) { OnEdidBurn(); },
        [this](int) {
            // The caption is read at each state query, so after a language change the new text
            // shows up once the state is asked for again.
            return CommandState{true, false, m_texts.Caption(kEdidCaption)};
        });
    m_commands.Add(ID_SOURCE_EDID_SETTING, [this](int) { OnSourceEdidSetting(); });
    m_commands.NotifyStateChanged();
}

void EdidCommands::OnEdidBurn()
{
    if (TakesCustomEdid(m_device)) {
        DefineAndSend(kOwnEdid, kOwnEdid);
    } else if (m_dialogs.burnEdid) {
        m_dialogs.burnEdid(m_language(), ProgramFolder::DataRoot(), m_sender.Reference());
    }
}

void EdidCommands::OnSourceEdidSetting()
{
    const SourceRef source = m_sourceTrees().GetSelectedSource();
    if (source.kind == 1) {
        return;
    }
    // This frame goes out before the dialog opens, so it is sent even when the operator then
    // cancels. Without a connection it is skipped, but the dialog still opens.
    if (m_status.IsConnected()) {
        m_sender.SendFrameTextQuiet(BuildShortFrame(
            m_profile.Kind(), m_profile.Model(), QStringLiteral("BA"), QStringLiteral("00"),
            ByteText(source.card), ByteText(source.subIndex)));
    }
    DefineAndSend(source.card, source.subIndex);
}

void EdidCommands::DefineAndSend(int card, int port)
{
    if (!m_dialogs.customEdid) {
        return;
    }
    const std::optional<EdidRecord> record = m_dialogs.customEdid(m_language());
    if (record) {
        m_sender.SendFrameText(BuildEdidFrame(*record, card, port));
    }
}
