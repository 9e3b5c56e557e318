#pragma once

#include <cstdint>
#include <vector>

namespace player_test {

// Writes the bits of a test input most significant first, as an encoder would.
class BitWriter
{
public:
    BitWriter& Bits(std::uint64_t value, unsigned count)
    {
        for (unsigned i = count; i-- > 0;) {
            Bit(static_cast<unsigned>((value >> i) & 1u));
        }
        return *this;
    }
    BitWriter& Bit(unsigned bit)
    {
        if (m_bits % 8 == 0) {
            m_bytes.push_back(0);
        }
        m_bytes.back() |= static_cast<std::uint8_t>((bit & 1u) << (7 - m_bits % 8));
        ++m_bits;
        return *this;
    }
    // Exp-Golomb: k zeros, a one, then the k low bits of value + 1.
    BitWriter& Ue(std::uint64_t value)
    {
        const std::uint64_t code = value + 1;
        unsigned k = 0;
        while ((code >> (k + 1)) != 0) {
            ++k;
        }
        Bits(0, k);
        return Bits(code, k + 1);
    }
    BitWriter& Se(std::int64_t value)
    {
        return Ue(value > 0 ? static_cast<std::uint64_t>(2 * value - 1)
                            : static_cast<std::uint64_t>(-2 * value));
    }
    // The stop bit and zero bits up to the next byte.
    BitWriter& Trailing()
    {
        Bit(1);
        while (m_bits % 8 != 0) {
            Bit(0);
        }
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

    // The bytes as they travel: 03 after every two zero bytes that a byte up to 03 follows.
    std::vector<std::uint8_t> Escaped() const
    {
        std::vector<std::uint8_t> out;
        unsigned zeros = 0;
        for (const std::uint8_t byte : m_bytes) {
            if (zeros >= 2 && byte <= 3) {
                out.push_back(3);
                zeros = 0;
            }
            zeros = byte == 0 ? zeros + 1 : 0;
            out.push_back(byte);
        }
        return out;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    unsigned m_bits = 0;
};

} // namespace player_test
