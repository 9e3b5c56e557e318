#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

// The largest part of a payload that one block frame carries.
inline constexpr int kBlockPayloadSize = 1024;

// A payload cut into block frames of kBlockPayloadSize bytes (the last one the rest): EA 01
// command, the length, the marker byte, the block index d and the block count c (two bytes each),
// the block's bytes, checksum, 0D 0A. An empty payload gives no frame. Nothing when the block
// count does not fit its two bytes.
std::optional<QStringList> BuildBlockFrames(int command, int marker,
                                            std::span<const std::uint8_t> payload);

// The frame of block d of c.
QString BuildBlockFrame(int command, int marker, int block, int blockCount,
                        std::span<const std::uint8_t> bytes);

// The number of blocks of a payload of size bytes.
long long BlockCount(long long size);

// The most blocks a block count field holds.
inline constexpr long long kMaxBlockCount = 0xFFFF;
