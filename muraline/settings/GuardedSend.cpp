#include "settings/GuardedSend.h"

#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "wall/commands/LinkClosedNotice.h"
#include "wall/session/ViewSession.h"

namespace {

QString ByteText(int value)
{
    return IntToHex(static_cast<unsigned>(value) & 0xFFU, 1);
}

} // namespace

QString SettingsFrameText(ViewSession& session, const QString& command, int b1, int b3, int b4)
{
    const DeviceStateMirror& state = session.Link().m_state;
    return BuildShortFrame(state.m_deviceKind, state.m_modelCode, command, ByteText(b1),
                           ByteText(b3), ByteText(b4));
}

int SendSettingsFrame(ViewSession& session, const QString& command, int b1, int b3, int b4)
{
    return SendSettingsText(session, SettingsFrameText(session, command, b1, b3, b4));
}

int SendSettingsText(ViewSession& session, const QString& frameText)
{
    if (frameText.isEmpty() || !LinkOpenOrSayWhy(session)) {
        return 0;
    }
    return session.Link().CurrentLink().SendFrameTextQuiet(frameText);
}
