/*
 * Decodes fixed-width numbers and Exp-Golomb codes from a bit range that may start inside a byte.
 * Positions count from the start bit, and the length is checked before a bit is fetched. The
 * overrun and failed marks are never cleared, so a caller can read several fields and test them
 * once afterwards.
 */
#include "BitReader.h"

#include <algorithm>

namespace zr::player {

// Null data gets length zero, so a read marks an overrun instead of touching memory.
BitReader::BitReader(const std::uint8_t* data, std::size_t startBit, std::size_t lengthBits)
    : m_data(data), m_start(startBit), m_length(data != nullptr ? lengthBits : 0)
{}

std::uint32_t BitReader::BitAt(std::size_t position) const
{
    const std::size_t bit = m_start + position;
    return (m_data[bit / 8] >> (7 - bit % 8)) & 1u;
}

std::uint32_t BitReader::Read(unsigned n)
{
    n = std::min(n, 32u);
    std::uint32_t value = 0;
    for (unsigned i = 0; i < n; ++i) {
        value <<= 1;
        if (m_position < m_length) {
            value |= BitAt(m_position);
            ++m_position;
        } else {
            m_overrun = true;
        }
    }
    return value;
}

std::uint32_t BitReader::ReadBit()
{
    if (m_position >= m_length) {
        m_overrun = true;
        return 0;
    }
    return BitAt(m_position++);
}

std::uint32_t BitReader::Ue()
{
    unsigned zeros = 0;
    while (true) {
        if (m_position >= m_length) {
            m_overrun = true;
            m_failed = true;
            return 0;
        }
        if (BitAt(m_position++) == 1) {
            break;
        }
        ++zeros;
        if (zeros >= 32) {
            // 2^32 - 1 + read(32) cannot be held; the code is refused rather than wrapped.
            m_failed = true;
            return 0;
        }
    }
    if (zeros == 0) {
        return 0;
    }
    // For the bits 00101, zeros is 2, so the result is 3 + Read(2) = 3 + 1 = 4.
    return ((1u << zeros) - 1u) + Read(zeros);
}

std::int32_t BitReader::Se()
{
    const std::uint32_t k = Ue();
    // Odd codes are positive, even ones negative: 3 gives 2, 4 gives -2. The sum is made in 64
    // bits so that adding 1 cannot wrap.
    const auto magnitude = static_cast<std::int64_t>((static_cast<std::uint64_t>(k) + 1) / 2);
    return static_cast<std::int32_t>(k % 2 == 1 ? magnitude : -magnitude);
}

void BitReader::Back(std::size_t n)
{
    m_position -= std::min(n, m_position);
}

void BitReader::Skip(std::size_t n)
{
    m_position += std::min(n, BitsLeft());
}

} // namespace zr::player
