#pragma once

#include "link/protocol/BuiltFrame.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// One card kind of the hardware upgrade: whether it is chosen, which of its 15 cards take the
// file, and the file.
struct UpgradeFileEntry
{
    std::uint8_t selected = 0;
    std::array<std::uint8_t, 15> cardFlags = {};
    QString filePath;

    // Whether at least one of its cards takes the file.
    bool HasCards() const;
};

// The kind command of the upgrade frames of card kind 0 to 3 (input, output, monitor and sync
// cards): A6, AB, AC, AD; any other kind goes as an input card, A6.
int UpgradeKindCommand(int cardKind);

// The 33-byte start frame of a kind: EA 01 kind command, the sub-command (the callers pass EA),
// block 0 of 1, the file's length (four bytes) and the 15 card flags. Refused with
// kUpgradeFileReadText (insert: the path) when the file cannot be opened, and with
// kTransferFileSizeText when it is longer than its data frames can number.
BuiltFrame BuildUpgradeStartFrame(const UpgradeFileEntry& entry, int subCommand, int kindCommand);

// The file's data frames (the callers pass block marker 5A), 1024 bytes per frame, with the
// command of the transfer (a kind command, A3 for an import, A5 for ARM firmware). A file that
// cannot be read is refused as above, and so is one of more than 65,535 blocks (64 MiB less
// 1 KiB), whose block index and count would not fit their two bytes.
BuiltFrameList BuildUpgradeDataFrames(const QString& filePath, int blockMarker, int command);
// The same frames of a file already read (refused with kTransferFileSizeText, no insert, when too
// long).
BuiltFrameList BuildUpgradeDataFrames(const QByteArray& content, int blockMarker, int command);

// The longest file whose blocks the data frames can number.
inline constexpr long long kMaxBlockFileSize = 0xFFFFll * 1024;
