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

// The bytes of a short frame of the edge-blending kind: command cmd and bytes b1, b3 and b4, each
// two hex digits.
QByteArray ShortFrame(const char* cmd, const char* b1, const char* b3, const char* b4);
// The input size request: the device answers with the signal's size.
QByteArray InputSizeRequest();

} // namespace FusionDatagrams
