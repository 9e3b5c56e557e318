#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A bitmap file's bytes written by the test itself: the two headers with the values given, then
// the rows as given (each already padded), so that the reader is checked against files it did
// not write.
struct BitmapHeader
{
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t pixelStart = 54;
};

inline void PutLittleEndian(QByteArray& bytes, qsizetype at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    }
}

inline QByteArray BitmapFile(const BitmapHeader& header, const QByteArray& rows)
{
    // A pixel start inside the headers is written as it is; the headers stay whole.
    QByteArray bytes(std::max<qsizetype>(header.pixelStart, 54), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, std::uint32_t(bytes.size() + rows.size()), 4);
    PutLittleEndian(bytes, 10, header.pixelStart, 4);
    PutLittleEndian(bytes, 14, 40, 4);
    PutLittleEndian(bytes, 18, std::uint32_t(header.width), 4);
    PutLittleEndian(bytes, 22, std::uint32_t(header.height), 4);
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, header.bits, 2);
    PutLittleEndian(bytes, 30, header.compression, 4);
    return bytes + rows;
}

// Bytes from a list of values.
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values) {
        bytes.append(char(value));
    }
    return bytes;
}

// The bytes repeated count times.
inline QByteArray Repeated(const QByteArray& bytes, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += bytes;
    }
    return out;
}

// A frame as the device receives it: the bytes before the checksum, then the low byte of their
// sum and 0D 0A.
inline QByteArray Sealed(const QByteArray& body)
{
    unsigned sum = 0;
    for (char c : body) {
        sum += std::uint8_t(c);
    }
    return body + char(sum & 0xFF) + "\r\n";
}
