#pragma once

#include <cstdint>

// One GB2312 character, as the device sends it in program names: the two bytes with the first
// in the high half. A code below 00A4 comes back unchanged; any other code gives its UTF-16 unit,
// or FFFF when it is not a GB2312 character.
std::uint16_t DecodeGbkChar(std::uint16_t code);
