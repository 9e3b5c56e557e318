/*
 * Builds a long frame as hex text, with a two-byte length.
 */
#include "LongFrame.h"

#include "HexText.h"

QString BuildLongFrame(const QString& unit, const QString& cmd, const QString& data)
{
    // Data has two digits a byte: 20 digits give 10 + 8 = 18, written 0012.
    const qsizetype length = data.size() / 2 + 8;
    if (length > kMaxLongFrame) {
        return QString();
    }
    const QString text =
        QStringLiteral("EA") + unit + cmd + IntToHex(static_cast<unsigned>(length), 2) + data;
    return CompleteFrame(text);
}
