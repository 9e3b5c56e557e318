#pragma once

#include "link/frames/InputRecord.h"
#include "link/protocol/BuiltFrame.h"

#include <QString>

#include <span>

// The frame-sync table (command 29) of cardCount cards over the first itemCount records: whether
// frame sync is enabled, then per card the number of its inputs and per input its on flag, source
// and reference. Records beyond the table are not read. A card without any record sends FF as its
// count. Refused with kFrameOverflowText when the card count or a card's input count exceeds its
// byte.
BuiltFrame BuildFrameSyncFrame(int cardCount, int itemCount, std::span<const InputRecord> records,
                               bool frameSyncEnabled);

// The hot-backup setting (command 41) of the input at card and port, read from the record at
// treePosition - 1 (the view's GetSourceTreePosition of card and port). The backup card and port
// go 0-based; an id of 0 (none chosen yet) goes as 0. A position outside the records gives an
// empty text.
QString BuildSourceHotBackupFrame(int card, int port, int treePosition,
                                  std::span<const InputRecord> records);
