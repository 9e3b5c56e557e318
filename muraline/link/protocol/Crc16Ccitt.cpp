#include "link/protocol/Crc16Ccitt.h"

#include <array>

namespace {

// The CRC of each possible high byte, so that a byte costs one lookup: the receiver checks every
// block of a 16 MiB transfer on the UI thread.
constexpr std::array<std::uint16_t, 256> MakeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned crc = byte << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000u) != 0 ? (crc << 1) ^ 0x1021u : crc << 1;
        }
        table[byte] = static_cast<std::uint16_t>(crc & 0xFFFFu);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kTable = MakeTable();

} // namespace

std::uint16_t Crc16Ccitt(std::span<const std::uint8_t> bytes)
{
    unsigned crc = 0;
    for (const std::uint8_t byte : bytes) {
        crc = (crc << 8) ^ kTable[((crc >> 8) ^ byte) & 0xFFu];
    }
    return static_cast<std::uint16_t>(crc & 0xFFFFu);
}
