#pragma once

#include <cstdint>

// One GB2312 character, as the device sends it in program names: the two bytes with the first
// in the high half. A code below 00A4 comes back unchanged; any other code gives its UTF-16 unit,
// or FFFF when it is not a GB2312 character.
std::uint16_t DecodeGbkChar(std::uint16_t code);

// The other way: a UTF-16 unit below 00A4 gives itself, any other its GB2312 code (first byte
// high), or FFFF when GB2312 has no such character.
std::uint16_t EncodeGb2312Char(char16_t unicode);
