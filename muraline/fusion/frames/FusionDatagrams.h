#pragma once

#include <QByteArray>

#include <optional>
#include <span>
#include <vector>

// The raw datagrams a fusion controller takes: the channel's 180-byte configuration record as it
// stands, and its encoded warp map in pieces of exactly 1024 bytes.
namespace FusionDatagrams {

inline constexpr int kMapPieceBytes = 1024;
// Added to a channel index, it names the same channel on the second controller unit.
inline constexpr int kSecondUnit = 128;
// The record byte that carries the index as sent.
inline constexpr int kIndexByte = 7;

// The channel (from 0) that a record index names: 0 to 15 on the first unit, 128 to 143 on the
// second; none for any other index.
std::optional<int> ChannelOfIndex(int index);

// The map's pieces: one at each offset 0, 1024, 2048 ... below size, each 1024 bytes long; the
// last one takes the buffer's bytes after the map. size is kept within the buffer, and a piece
// that would run past the buffer's end is cut there.
std::vector<QByteArray> MapPieces(std::span<const char> buffer, int size);

} // namespace FusionDatagrams
