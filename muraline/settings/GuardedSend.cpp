#include "settings/GuardedSend.h"

#include "link/channel/DeviceChannel.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "wall/commands/LinkClosedNotice.h"

namespace {

QString ByteText(int value)
{
    return IntToHex(static_cast<unsigned>(value) & 0xFFU, 1);
}

} // namespace

QString SettingsFrameText(const DeviceChannel& link, const QString& command, int b1, int b3, int b4)
{
    const DeviceIdentity& device = link.Device();
    return BuildShortFrame(device.Kind(), device.Model(), command, ByteText(b1), ByteText(b3),
                           ByteText(b4));
}

int SendSettingsFrame(const WallSession& session, DeviceChannel& link, const QString& command,
                      int b1, int b3, int b4)
{
    return SendSettingsText(session, link, SettingsFrameText(link, command, b1, b3, b4));
}

int SendSettingsText(const WallSession& session, DeviceChannel& link, const QString& frameText)
{
    if (frameText.isEmpty() || !LinkOpenOrSayWhy(session)) {
        return 0;
    }
    return link.CurrentLink().SendFrameTextQuiet(frameText);
}
