#pragma once

#include "link/frames/PreparedFrameList.h"
#include "link/protocol/BuiltFrame.h"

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
};

// The kind command of the upgrade frames of card kind 0 to 3 (input, output, monitor and sync
// cards): A6, AB, AC, AD; 0 for any other kind.
int UpgradeKindCommand(int cardKind);

// The 33-byte start frame of a kind: EA 01 kind command, the sub-command (the callers pass EA),
// block 0 of 1, the file's length (four bytes) and the 15 card flags. Refused with
// kUpgradeFileReadText (insert: the path) when the file cannot be opened, and with
// kFrameOverflowText when it is too long for the block count of its data frames.
BuiltFrame BuildUpgradeStartFrame(const UpgradeFileEntry& entry, int subCommand, int kindCommand);

// Replaces the prepared-frame list by the file's data frames (the callers pass block marker 5A),
// 1024 bytes per frame; the result's text is the first one. A file that cannot be read, or is too
// long for the block count, leaves the list empty and is refused as above.
BuiltFrame BuildUpgradeDataFrames(const QString& filePath, int blockMarker, int kindCommand,
                                  PreparedFrameList& list);
