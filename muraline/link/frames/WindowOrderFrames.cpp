/*
 * Builds the short frames that raise or lower a window or close a wall, turning the callers'
 * numbers, which count from 1, into bytes that count from 0. The device kind and model code decide
 * whether a window is addressed by wall and window or by its number alone.
 */
#include "link/frames/WindowOrderFrames.h"

#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"

#include <algorithm>

namespace {

// Clamped, not wrapped: number 0 gives -1 and goes as 00, like number 1, and 300 goes as FF.
QString Byte(int value)
{
    return IntToHex(unsigned(std::clamp(value, 0, 0xFF)), 1);
}

// The kind is tested as well, since a code counts only within the separation devices.
bool NumbersPerWall(DeviceKind kind, ModelCode code)
{
    return kind == DeviceKind::Separation &&
           (code == 101 || code == 102 || (code >= 106 && code <= 109));
}

} // namespace

QString BuildWindowOrderFrame(DeviceKind kind, ModelCode code, bool top, int wallNumber,
                              int windowNumber)
{
    const QString command = top ? QStringLiteral("6A") : QStringLiteral("6B");
    if (NumbersPerWall(kind, code)) {
        return BuildShortFrame(kind, code, command, QStringLiteral("01"), Byte(wallNumber - 1),
                               Byte(windowNumber - 1));
    }
    return BuildShortFrame(kind, code, command, QStringLiteral("01"), Byte(windowNumber - 1),
                           QStringLiteral("00"));
}

QString BuildCloseWallFrame(DeviceKind kind, ModelCode code, int wallNumber)
{
    return BuildShortFrame(kind, code, QStringLiteral("69"), QStringLiteral("01"),
                           Byte(wallNumber - 1), QStringLiteral("00"));
}
