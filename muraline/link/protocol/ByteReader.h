#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Reads the fields of one received frame at fixed positions: 0 the header, 1 the unit (or
// address, or packet count), 2 the command, 3 and 4 a long frame's total length, data from 5.
// Values of more than one byte are big-endian. A field that reaches past the received length is
// refused (an empty result), never read from whatever memory follows the frame. Every reply
// handler reads its fields through one.
class ByteReader
{
public:
    explicit ByteReader(std::span<const std::uint8_t> frame) : m_frame(frame) {}

    std::size_t Size() const { return m_frame.size(); }
    std::span<const std::uint8_t> Bytes() const { return m_frame; }

    // Whether the count bytes from pos were received.
    bool Has(std::size_t pos, std::size_t count = 1) const
    {
        return pos <= m_frame.size() && count <= m_frame.size() - pos;
    }

    std::optional<std::uint8_t> U8(std::size_t pos) const
    {
        if (!Has(pos)) {
            return std::nullopt;
        }
        return m_frame[pos];
    }

    std::optional<std::uint16_t> U16(std::size_t pos) const
    {
        if (!Has(pos, 2)) {
            return std::nullopt;
        }
        return static_cast<std::uint16_t>(m_frame[pos] << 8 | m_frame[pos + 1]);
    }

    std::optional<std::uint32_t> U32(std::size_t pos) const
    {
        if (!Has(pos, 4)) {
            return std::nullopt;
        }
        return std::uint32_t{m_frame[pos]} << 24 | std::uint32_t{m_frame[pos + 1]} << 16 |
               std::uint32_t{m_frame[pos + 2]} << 8 | std::uint32_t{m_frame[pos + 3]};
    }

    // The count bytes from pos; empty when not all of them were received.
    std::optional<std::span<const std::uint8_t>> Span(std::size_t pos, std::size_t count) const
    {
        if (!Has(pos, count)) {
            return std::nullopt;
        }
        return m_frame.subspan(pos, count);
    }

    // Whether 0x0D 0x0A stand at pos and pos + 1.
    bool HasLineEnd(std::size_t pos) const
    {
        return Has(pos, 2) && m_frame[pos] == 0x0D && m_frame[pos + 1] == 0x0A;
    }

private:
    std::span<const std::uint8_t> m_frame;
};

// The entry of a table of tableSize entries that a device-given index names; empty when the index
// lies outside the table, so that the reply changes nothing there.
inline std::optional<std::size_t> TableIndex(long long index, std::size_t tableSize)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= tableSize) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

// A device-given count of entries, limited to the table it fills.
inline std::size_t ClampCount(long long count, std::size_t tableSize)
{
    if (count <= 0) {
        return 0;
    }
    return static_cast<unsigned long long>(count) < tableSize ? static_cast<std::size_t>(count)
                                                              : tableSize;
}
