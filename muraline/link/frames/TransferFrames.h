#pragma once

#include "link/protocol/BuiltFrame.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

// The frames of the transfers between console and device, as bytes (the send turns them into
// frame text). Every field takes exactly its width: a value that does not fit gives an empty
// frame, which sends nothing, rather than a wrapped one.

// The transfer commands.
inline constexpr int kImportCommand = 0xA3;      // data import, one data frame per answer
inline constexpr int kExportCommand = 0xA4;      // data export, one block per acknowledgement
inline constexpr int kArmFirmwareCommand = 0xA5; // ARM firmware, like the import
inline constexpr int kModeDataCommand = 0x87;    // the streamed export and the block import
// Operation bytes (byte 5) of the transfer-control frames and of the device's answers.
inline constexpr int kTransferStart = 0xEA;   // the console starts a transfer
inline constexpr int kTransferRestart = 0xEB; // the device: send from the first data frame
inline constexpr int kExportRequest = 0x55;
inline constexpr int kExportBlockAck = 0x57;
inline constexpr int kDataBlockMarker = 0x5A; // the marker of every data frame
// The data bytes of one ImportDataFrame.
inline constexpr int kImportBlockSize = 400;

// TransferControlFrame, 13 bytes: EA 01 command 00 0D operation, the two 16-bit parameters,
// checksum, 0D 0A. A start is operation EA with 0 and 1; an export block's acknowledgement is
// A4 / 57 with that block's index and count.
QByteArray TransferControlFrame(int command, int operation, int first, int second);

// ImportDataFrame, 11 + n bytes: EA 01 87, the length, the 24-bit block index, the n data bytes
// (1 to kImportBlockSize), checksum, 0D 0A.
QByteArray ImportDataFrame(int blockIndex, std::span<const std::uint8_t> bytes);

// The short frames of the export: the request of the streamed export (E9 01 87 87 87) and the
// cancel of a running export (E9 01 88 00 00).
QByteArray ExportRequestFrame();
QByteArray ExportCancelFrame();

// The block list of a file for the block transfer, in the order it is sent: the announcement
// '1'; the header block (SOH 00 FF, the file's name and its length in decimal, each followed by
// 0x00, zeros up to 128 bytes, CRC-16 high byte first); the data blocks numbered from 1 modulo
// 256 (STX n, 255 - n, 1024 bytes, the last filled up with 0x1A, CRC-16); EOT; the closing header
// (SOH 00 FF, 128 zero bytes, CRC 00 00). The name is the path's last part, in Latin-1 when every
// character fits it and in UTF-8 otherwise. Refused with
// kUpgradeFileReadText when the file cannot be read and with kTransferFileNameText (insert: the
// name) when name and length do not fit the header.
BuiltFrameList BuildBlockList(const QString& filePath);
// The same list of a file already read: its name (without folder) and its bytes.
BuiltFrameList BuildBlockList(const QString& name, const QByteArray& content);
