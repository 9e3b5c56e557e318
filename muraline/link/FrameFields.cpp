#include "FrameFields.h"

#include "HexText.h"

FrameFields& FrameFields::Bytes(std::span<const std::uint8_t> bytes)
{
    for (const std::uint8_t byte : bytes) {
        Byte(byte);
    }
    return *this;
}

FrameFields& FrameFields::Field(long long value, int byteCount)
{
    // The conversion to unsigned keeps the low bits of a negative value (two's complement).
    m_text += IntToHex(static_cast<unsigned>(static_cast<unsigned long long>(value)), byteCount);
    return *this;
}
