/*
 * Builds the text of the frames used for connecting and for the device's communication settings.
 * The short commands share Plain, which fixes the kind and model, while Hello passes the real
 * ones; NetConfig alone builds a long frame. Nothing is sent from here: callers get text, which is
 * empty when an address cannot be read.
 */
#include "link/session/SetupFrames.h"

#include "link/protocol/FrameFields.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"
#include "link/protocol/ShortFrame.h"
#include "link/transport/Ipv4Address.h"

#include <array>

namespace SetupFrames {
namespace {

// None of these commands is the hello command, so the kind and model do not change them.
QString Plain(const char* cmd, const char* b1, const QString& b3, const QString& b4)
{
    return BuildShortFrame(DeviceKind::VideoWall, 0, QLatin1String(cmd), QLatin1String(b1), b3, b4);
}

QString Byte(int value)
{
    // The mask keeps the low byte, so 7 stays 07 and 300 (hex 12C) would become 2C.
    return IntToHex(static_cast<unsigned>(value) & 0xFF, 1);
}

} // namespace

QString Hello(DeviceKind kind, int modelCode)
{
    return BuildShortFrame(kind, modelCode, QStringLiteral("01"), QStringLiteral("01"),
                           QStringLiteral("00"), QStringLiteral("00"));
}

QString StateQuery()
{
    return Plain("F8", "01", QStringLiteral("00"), QStringLiteral("00"));
}

QString ReadBack()
{
    return Plain("05", "01", QStringLiteral("00"), QStringLiteral("00"));
}

QString ResetNet()
{
    return Plain("F9", "01", QStringLiteral("F9"), QStringLiteral("F9"));
}

QString NetConfig(const QString& deviceIp, const QString& gateway, const QString& subnetMask)
{
    FrameFields data;
    data.Byte(0xB7);
    for (const QString& text : {deviceIp, gateway, subnetMask}) {
        const std::optional<std::array<std::uint8_t, 4>> octets = Ipv4Address::Octets(text);
        // One unreadable address drops the whole frame, so a half-filled one cannot go out.
        if (!octets) {
            return QString();
        }
        data.Bytes(*octets);
    }
    return BuildLongFrame(QStringLiteral("01"), QStringLiteral("48"), data.Text());
}

QString ComConfig(bool com2Control, int com1BaudIndex, int com2BaudIndex)
{
    // The flag is inverted on the wire: false gives mode 01. With both indexes 7 the frame is E9
    // 01 17 07 07.
    return Plain("17", com2Control ? "00" : "01", Byte(com1BaudIndex), Byte(com2BaudIndex));
}

QString BaudProbe(int baudIndex)
{
    return Plain("18", "01", QStringLiteral("00"), Byte(baudIndex));
}

QString NetSettingsQuery()
{
    return Plain("1A", "01", QStringLiteral("00"), QStringLiteral("00"));
}

} // namespace SetupFrames
