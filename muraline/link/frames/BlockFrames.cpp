/*
 * Cuts a payload into numbered frames of at most 1024 data bytes. BuildBlockFrames first asks
 * BlockCount for the total, because each frame carries it beside its own index, and then lets
 * BuildBlockFrame write one frame per block.
 */
#include "link/frames/BlockFrames.h"

#include "link/protocol/FrameWriter.h"

#include <algorithm>

namespace {

// EA, unit, command, length, marker, block, count; then the bytes, checksum, 0D 0A.
constexpr int kBlockFrameOverhead = 13;

} // namespace

long long BlockCount(long long size)
{
    // Rounds up: 2500 bytes give 2 + 1 = 3 blocks, 2048 give 2 and 0 give 0.
    return size / kBlockPayloadSize + (size % kBlockPayloadSize != 0 ? 1 : 0);
}

QByteArray BuildBlockFrame(int command, int marker, int block, int blockCount,
                           std::span<const std::uint8_t> bytes)
{
    const auto size = static_cast<long long>(bytes.size());
    FrameWriter frame;
    // The length is written before the bytes and the ending exist, so it counts them in advance: a
    // full block announces 1024 + 13 = 1037.
    frame.U8(0xEA).U8(0x01).U8(command).U16(size + kBlockFrameOverhead).U8(marker);
    frame.U16(block).U16(blockCount);
    frame.Raw(QByteArrayView(bytes.data(), static_cast<qsizetype>(size))).Seal();
    return frame.Bytes();
}

std::optional<QList<QByteArray>> BuildBlockFrames(int command, int marker,
                                                  std::span<const std::uint8_t> payload)
{
    const long long count = BlockCount(static_cast<long long>(payload.size()));
    // Checked before the loop, so that the count and each index fit their two-byte fields and the
    // casts to int lose nothing.
    if (count > kMaxBlockCount) {
        return std::nullopt;
    }
    QList<QByteArray> frames;
    frames.reserve(count);
    for (long long block = 0; block < count; ++block) {
        const auto start = static_cast<std::size_t>(block * kBlockPayloadSize);
        // The last block takes what is left: of 2500 bytes, block 2 starts at 2048 and carries
        // 452.
        const std::span<const std::uint8_t> bytes = payload.subspan(
            start, std::min<std::size_t>(kBlockPayloadSize, payload.size() - start));
        frames.append(BuildBlockFrame(command, marker, static_cast<int>(block),
                                      static_cast<int>(count), bytes));
    }
    return frames;
}
