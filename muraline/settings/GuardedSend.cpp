/*
 * Builds short frames for the processor settings and sends them through the link guard.
 * SendSettingsFrame joins the two steps, while paced callers build the text first and pass it to
 * SendSettingsText when its turn comes.
 */
#include "settings/GuardedSend.h"

#include "core/FrameSender.h"
#include "device/DeviceIdentity.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "wall/api/WallFrames.h"

namespace {

QString ByteText(int value)
{
    // Keeps the low byte: -1 becomes FF and 300 becomes 2C.
    return IntToHex(static_cast<unsigned>(value) & 0xFFU, 1);
}

} // namespace

QString SettingsFrameText(const DeviceIdentity& device, const QString& command, int b1, int b3,
                          int b4)
{
    return BuildShortFrame(device.Kind(), device.Model(), command, ByteText(b1), ByteText(b3),
                           ByteText(b4));
}

int SendSettingsFrame(const SettingsSend& send, const QString& command, int b1, int b3, int b4)
{
    return SendSettingsText(send, SettingsFrameText(send.device, command, b1, b3, b4));
}

int SendSettingsText(const SettingsSend& send, const QString& frameText)
{
    // The empty text is tested first, so it does not raise a link message.
    if (frameText.isEmpty() || !send.frames.LinkOpenOrSayWhy()) {
        return 0;
    }
    return send.sender.SendFrameTextQuiet(frameText);
}
