#pragma once

#include "link/protocol/ByteReader.h"

#include <cstdint>
#include <optional>

// The fields of a short reply (E9): the unit (byte 1) and the two data bytes (3 and 4).
struct ShortReply
{
    std::uint8_t unit = 0;
    std::uint8_t b3 = 0;
    std::uint8_t b4 = 0;
};

// The fields of a short reply; empty for a frame too short to hold them (the dispatcher hands on
// only short frames with their line end, which always do).
inline std::optional<ShortReply> ReadShortReply(const ByteReader& frame)
{
    const std::optional<std::uint8_t> unit = frame.U8(1);
    const std::optional<std::uint8_t> b3 = frame.U8(3);
    const std::optional<std::uint8_t> b4 = frame.U8(4);
    if (!unit || !b3 || !b4) {
        return std::nullopt;
    }
    return ShortReply{*unit, *b3, *b4};
}
