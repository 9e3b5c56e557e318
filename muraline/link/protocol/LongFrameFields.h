#pragma once

#include "link/protocol/ByteReader.h"

// The bytes of a long frame before its checksum and 0x0D 0x0A, at their positions in the frame:
// where the fields of a long reply lie, so that a count the device overstates cannot read the
// frame's tail as data.
inline ByteReader LongFrameFields(const ByteReader& frame)
{
    const std::span<const std::uint8_t> bytes = frame.Bytes();
    return ByteReader(bytes.first(bytes.size() >= 3 ? bytes.size() - 3 : 0));
}
