#pragma once

#include <cstddef>
#include <cstdint>

namespace meshbend {

// Encodes a map plane (count signed values: source x and y of each pixel in row order) for the
// fusion controller: 0x5555, 0xAAAA, the word count N (high word first), the first four second
// differences as they are, then the rest packed four to a word as signed 4-bit nibbles, with the
// nibble 8 closing its word and the value following as a word of its own; last the sum of the N
// words before it. Returns the words written, N + 1, or 0 when they would not fit capacity words.
std::size_t EncodeWarpMap(const std::int16_t* plane, std::size_t count, std::uint16_t* out,
                          std::size_t capacity);

} // namespace meshbend
