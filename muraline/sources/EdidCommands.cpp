#include "sources/EdidCommands.h"

#include "ProgramFolder.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "profile/DeviceSession.h"
#include "wall/session/WallSession.h"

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
    return IntToHex(static_cast<unsigned>(value) & 0xFFU, 1);
}

} // namespace

EdidCommands::EdidCommands(DeviceSession& device, const WallSession& session,
                           EdidDialogHost dialogs)
    : m_device(device), m_session(session), m_dialogs(std::move(dialogs)),
      m_commands(device.Commands())
{
    m_commands.Add(
        ID_EDID, [this](int) { OnEdidBurn(); },
        [this](int) {
            return CommandState{true, false, m_device.Texts().Caption(kEdidCaption)};
        });
    m_commands.Add(ID_SOURCE_EDID_SETTING, [this](int) { OnSourceEdidSetting(); });
    m_commands.NotifyStateChanged();
}

void EdidCommands::OnEdidBurn()
{
    if (TakesCustomEdid(m_device.Current())) {
        DefineAndSend(kOwnEdid, kOwnEdid);
    } else if (m_dialogs.burnEdid) {
        m_dialogs.burnEdid(m_device.Language(), ProgramFolder::DataRoot(),
                           m_device.Sender().Reference());
    }
}

void EdidCommands::OnSourceEdidSetting()
{
    const SourceRef source = m_session.SourceTrees().GetSelectedSource();
    if (source.kind == 1) {
        return;
    }
    if (m_device.Status().IsConnected()) {
        m_device.Sender().SendFrameTextQuiet(BuildShortFrame(
            m_session.Profile().Kind(), m_session.Profile().Model(), QStringLiteral("BA"),
            QStringLiteral("00"), ByteText(source.card), ByteText(source.subIndex)));
    }
    DefineAndSend(source.card, source.subIndex);
}

void EdidCommands::DefineAndSend(int card, int port)
{
    if (!m_dialogs.customEdid) {
        return;
    }
    const std::optional<EdidRecord> record = m_dialogs.customEdid(m_device.Language());
    if (record) {
        m_device.Sender().SendFrameText(BuildEdidFrame(*record, card, port));
    }
}
