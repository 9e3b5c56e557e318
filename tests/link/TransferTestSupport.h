#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

// The CRC-16 of the transfer blocks computed bit by bit as the protocol states it, so that the
// tests check the console's blocks against a CRC of their own.
inline std::uint16_t ReferenceCrc(const QByteArray& data)
{
    unsigned crc = 0;
    for (const char byte : data) {
        crc ^= static_cast<unsigned>(static_cast<unsigned char>(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000u) != 0 ? (crc << 1) ^ 0x1021u : crc << 1;
            crc &= 0xFFFFu;
        }
    }
    return static_cast<std::uint16_t>(crc);
}

// A transfer block: SOH (128 data bytes) or STX (1024), the number and its complement, the data
// filled up with fill, the CRC high byte first.
inline QByteArray TestBlock(char start, int number, QByteArray data, char fill = '\x1A')
{
    data.resize(start == '\x01' ? 128 : 1024, fill);
    const std::uint16_t crc = ReferenceCrc(data);
    QByteArray block;
    block.append(start).append(static_cast<char>(number & 0xFF));
    block.append(static_cast<char>(0xFF - (number & 0xFF))).append(data);
    block.append(static_cast<char>(crc >> 8)).append(static_cast<char>(crc & 0xFF));
    return block;
}

// The header block of a file: its header bytes filled up with zeros.
inline QByteArray TestHeader(const QByteArray& nameAndLength)
{
    return TestBlock('\x01', 0, nameAndLength, '\0');
}

// Distinct bytes for every position of a file of size bytes, so that a block stored at the wrong
// place or twice shows.
inline QByteArray FileContent(qsizetype size, int seed = 0)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i / 1024 * 31 + i * 7 + seed) & 0xFF);
    }
    return bytes;
}

// The device's answer to a transfer frame of command: EA 01 command 00 09 operation, the low byte
// of their sum, 0D 0A.
inline QByteArray TransferAnswer(int command, int operation)
{
    QByteArray frame("\xEA\x01\x00\x00\x09\x00", 6);
    frame[2] = static_cast<char>(command);
    frame[5] = static_cast<char>(operation);
    unsigned sum = 0;
    for (const char byte : frame) {
        sum += static_cast<unsigned char>(byte);
    }
    return frame.append(static_cast<char>(sum & 0xFF)).append("\r\n");
}

inline std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}
