#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Builders of the commands whose frames have a fixed shape. Each returns the complete frame text
// (checksum and 0D 0A included) for the caller to send; none sends, checks the link or changes
// state. Integer arguments are written into their field's width (low bits, big-endian); text
// arguments are two-digit frame texts.

// The EDID that the EDID dialog writes to an input: the device-number field and the 256 bytes.
struct EdidRecord
{
    std::int32_t deviceNumber = 0;
    std::array<std::uint8_t, 256> bytes = {};
};

// The SDR-to-HDR settings of one input; the record keeps the area's end coordinates.
struct SdrToHdrSettings
{
    std::uint8_t enable = 0;
    std::uint8_t demo = 0;
    std::int32_t level = 0; // 0 to 30
    std::int32_t area = 0;  // 0 full picture, 1 partial
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// E9, unit, command, the item count (two bytes), the items (one byte each), checksum, 0D 0A.
// More items than two bytes count, or an argument that is not frame text converted whole, give an
// empty text, which sends nothing.
QString BuildCountedFrame(const QString& command, const QString& unit, const QStringList& items);

// The 13-byte transfer-control frame (TransferControlFrame) with command and sub-command as
// two-digit texts: 0 and 1 to start a transfer, block index and block count to go on. A text
// that is not one byte, or a value that does not fit its two bytes, gives an empty text.
QString BuildTransferFrame(const QString& command, const QString& subCommand, int firstValue,
                           int secondValue);

// The transfer-control frame with sub-command A7 that asks for a block of a tour table
// (command AE or AF).
QString BuildLoopQueryFrame(int command, int blockIndex, int blockCount);

// The echo card's address: all four 0 ask for it, four address bytes set it.
QString BuildEchoFrame(int a, int b, int c, int d);

// The 270-byte EDID write to an input (card and port FF for the device's own EDID).
QString BuildEdidFrame(const EdidRecord& record, int card, int port);

// The 28-byte SDR-to-HDR settings of an input: the area as position and size.
QString BuildSdrToHdrFrame(const SdrToHdrSettings& settings, int card, int port);

// The 11-byte EQ value of an input.
QString BuildEqValueFrame(int value, int card, int port);
