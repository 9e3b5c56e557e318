#pragma once

#include <QString>

#include <cstdint>
#include <span>

// Composes the data of a frame as text, field by field: each field holds the low bits of its
// value, big-endian, two upper-case digits per byte.
class FrameFields
{
public:
    FrameFields& Byte(long long value) { return Field(value, 1); }
    FrameFields& Word(long long value) { return Field(value, 2); }
    FrameFields& Triple(long long value) { return Field(value, 3); }
    FrameFields& Long(long long value) { return Field(value, 4); }
    FrameFields& Bytes(std::span<const std::uint8_t> bytes);

    const QString& Text() const { return m_text; }
    // The bytes composed so far.
    int Size() const { return static_cast<int>(m_text.size() / 2); }

private:
    FrameFields& Field(long long value, int byteCount);

    QString m_text;
};
