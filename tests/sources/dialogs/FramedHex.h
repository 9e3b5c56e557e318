#pragma once

#include "HexBytes.h"

#include <QString>

// The frame of the bytes written out: their checksum (the low byte of their sum) and 0D 0A
// appended, as spaced upper-case hex.
inline QString Framed(const char* bytes)
{
    QByteArray frame = HexBytes(QLatin1String(bytes));
    unsigned sum = 0;
    for (const char byte : frame) {
        sum += static_cast<unsigned char>(byte);
    }
    frame.append(char(sum & 0xFFU)).append("\r\n");
    return HexText(frame);
}
