#pragma once

#include "device/IntRect.h"

#include <array>
#include <cstdint>

// The view's record of one source-tree item (card items and their input items counted together in
// tree order): the card it belongs to, its sub-source rectangles, its frame-sync setting and its
// hot backup. The input-card and frame-sync replies fill it; the frame-sync and hot-backup frames
// read it.
struct InputRecord
{
    std::int32_t card = 0; // 0-based; a card item and its inputs carry the same card
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::array<IntRect, 4> subSourceRects = {};
    std::uint8_t frameSyncOn = 0;
    std::int32_t frameSyncSource = 0;
    std::int32_t frameSyncReference = 0;
    std::uint8_t hotBackup = 0;
    std::int32_t backupCard = 0; // from 1, as the hot-backup dialog shows it
    std::int32_t backupPort = 0; // from 1
};
