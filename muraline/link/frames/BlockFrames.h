#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>
#include <span>

// The largest part of a payload that one block frame carries.
inline constexpr int kBlockPayloadSize = 1024;

// The frame of block d of c, as bytes: EA 01 command, the total length (13 + the bytes), the
// marker byte, d and c (two bytes each), the block's bytes, checksum, 0D 0A. Empty when a field
// does not fit its width.
QByteArray BuildBlockFrame(int command, int marker, int block, int blockCount,
                           std::span<const std::uint8_t> bytes);

// A payload cut into block frames of kBlockPayloadSize bytes (the last one the rest). An empty
// payload gives no frame. Nothing when the block count does not fit its two bytes.
std::optional<QList<QByteArray>> BuildBlockFrames(int command, int marker,
                                                  std::span<const std::uint8_t> payload);

// The number of blocks of a payload of size bytes.
long long BlockCount(long long size);

// The most blocks a block count field holds.
inline constexpr long long kMaxBlockCount = 0xFFFF;
