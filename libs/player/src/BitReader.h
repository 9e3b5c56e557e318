#pragma once

#include <cstddef>
#include <cstdint>

namespace zr::player {

// Reads bits most significant first from a byte buffer, never past its end. Reading beyond the end
// marks the reader as overrun; an Exp-Golomb code that cannot be held in 32 bits marks it as
// failed.
class BitReader
{
public:
    BitReader(const std::uint8_t* data, std::size_t startBit, std::size_t lengthBits);

    // The next n bits (n above 32 counts as 32) as an unsigned number; bits missing at the end read
    // as zero in the low positions. Read(0) is 0.
    std::uint32_t Read(unsigned n);
    // The next bit, or 0 at the end (the position stays there).
    std::uint32_t ReadBit();
    // Unsigned Exp-Golomb code; 32 or more leading zeros, or no terminating one bit, fail.
    std::uint32_t Ue();
    // Signed Exp-Golomb code.
    std::int32_t Se();
    // Moves back n bits, not before the start; Skip moves forward, not past the end.
    void Back(std::size_t n);
    void Skip(std::size_t n);

    std::size_t Position() const { return m_position; }
    std::size_t BitsLeft() const { return m_length - m_position; }
    bool Overrun() const { return m_overrun; }
    bool Failed() const { return m_failed; }

private:
    std::uint32_t BitAt(std::size_t position) const;

    const std::uint8_t* m_data;
    std::size_t m_start;
    std::size_t m_length;
    std::size_t m_position = 0;
    bool m_overrun = false;
    bool m_failed = false;
};

} // namespace zr::player
