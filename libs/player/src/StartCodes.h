#pragma once

#include <cstddef>
#include <cstdint>

namespace zr::player {

// One Annex B start code: where its first byte is and how many bytes it has (3 or 4).
struct StartCode
{
    std::size_t position = 0;
    std::size_t length = 0;
};

// The nearest start code at or after from: 00 00 01, counted as the 4-byte 00 00 00 01 when a zero
// byte precedes it inside [from, size). Both lengths are found wherever they stand, so a 3-byte
// start code is never passed over for a 4-byte one further on. length 0 when there is none.
StartCode FindStartCode(const std::uint8_t* data, std::size_t size, std::size_t from);

} // namespace zr::player
