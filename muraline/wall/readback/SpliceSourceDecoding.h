#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "device/SourceRef.h"
#include "wall/readback/SpliceStateFields.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What the decoding of a window's source reads of the console: the device and its source tree.
struct SpliceSourceTree
{
    DeviceKind kind = DeviceKind::VideoWall;
    ModelCode modelCode = 0;
    // Whether item n of the source tree (top-level items and children counted together) is a
    // source: entry n - 1; the size is the tree's item count.
    std::vector<bool> subItems;
    // Input type names by item, from 0.
    QStringList inputTypeNames;
    // Separation kind: the position (from 1) of child sub (from 0) of root card (from 0).
    std::function<int(int card, int sub)> position;
};

// The most source groups the console keeps.
inline constexpr int kSpliceSourceGroupLimit = 32;

// The source of a window entry: the inverse of the source field that the console's window frames
// carry, so that a wall read back and sent again names the same sources.
// - Form 106: byte 1 is (number << 5) + card, byte 2 sub + 2 x (number & F8 hex); a non-zero
//   number names source group number (1 to 32), number 0 the tree source at the position of card
//   and sub.
// - Other forms in the separation kind: byte 1 is the root (card) counter and byte 2 the
//   position among its sources, both minus 1, where an input whose type is "NET" (in any letter
//   case) takes two positions (except on models 106 to 109); the source is that item.
// - Other kinds: the two bytes are the source number itself (1 to 448).
// None when the bytes name no source of the tree (or of the console's tables).
std::optional<SourceRef> DecodeSpliceSource(const SpliceWindowFields& window, SpliceReplyForm form,
                                            const SpliceSourceTree& tree);
