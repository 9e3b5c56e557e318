#pragma once

#include <cstdint>
#include <span>

// The CRC-16 of the transfer blocks (CRC-16/XMODEM): polynomial 0x1021, initial value 0, bits
// taken most significant first, no final inversion. The blocks carry it high byte first.
// Crc16Ccitt of the nine bytes "123456789" is 0x31C3.
std::uint16_t Crc16Ccitt(std::span<const std::uint8_t> bytes);
