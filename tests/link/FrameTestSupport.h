#pragma once

#include "HexBytes.h"
#include "link/protocol/HexText.h"

#include <QByteArray>
#include <QString>

// The bytes of a frame text as blank-separated pairs, as the frame goes on the link.
inline QString FrameBytes(const QString& frameText)
{
    return HexText(HexTextToBytes(frameText));
}

// The expected frame's bytes: the bytes given, then the low byte of their sum and 0D 0A.
inline QByteArray SealedBytes(const QString& bytesBeforeChecksum)
{
    QByteArray bytes = HexBytes(bytesBeforeChecksum);
    unsigned sum = 0;
    for (const char byte : bytes) {
        sum += static_cast<unsigned char>(byte);
    }
    return bytes.append(static_cast<char>(sum & 0xFF)).append("\r\n");
}

// The expected frame as blank-separated pairs.
inline QString Sealed(const QString& bytesBeforeChecksum)
{
    return HexText(SealedBytes(bytesBeforeChecksum));
}
