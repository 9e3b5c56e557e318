/*
 * Builds a frame as hex text whose length field is a single byte, refusing what cannot fit.
 */
#include "OneByteLengthFrame.h"

#include "HexText.h"

std::optional<QString> BuildOneByteLengthFrame(int byte1, const QString& command,
                                               const QString& data)
{
    constexpr qsizetype kFixedBytes = 7;
    const qsizetype length = data.size() / 2 + kFixedBytes;
    // With 7 fixed bytes, 248 data bytes reach 255 and still fit; 249 do not.
    if (byte1 < 0 || byte1 > 0xFF || length > 0xFF) {
        return std::nullopt;
    }
    const QString text = QStringLiteral("EA") + IntToHex(static_cast<unsigned>(byte1), 1) +
                         command + IntToHex(static_cast<unsigned>(length), 1) + data;
    return CompleteFrame(text);
}
