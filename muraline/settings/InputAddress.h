#pragma once

#include "device/DeviceKind.h"

#include <optional>
#include <span>

struct InputRecord;

// How the per-input commands address source n of the source tree:
// - c: the card the frames carry (one byte, 0xFF for -1) and p the position, which the frames
//   carry as p - 1. Separation kind: the card of entry n, and p the number of entries before n on
//   the same card, the card's own item included, so a card's first input is p = 1. Other kinds:
//   c = -1 and p = n.
// - storageCard: the card of entry n plus 1, under which the input's names, colour space and the
//   like are stored (the file ignores it outside the separation kind).
struct InputAddress
{
    int card = -1;
    int position = 1;
    int storageCard = 1;

    // The card the SDR-to-HDR and work-mode settings are stored under: c + 1, so 0 outside the
    // separation kind.
    int FrameStorageCard() const { return card + 1; }
    // The zero-based position the frames carry.
    int FramePosition() const { return position - 1; }
};

// The address of source n over the view's source-tree records (entry n - 1 for source n); none
// for a source outside the records.
std::optional<InputAddress> AddressOfSource(DeviceKind kind, std::span<const InputRecord> records,
                                            int sourceNumber);
