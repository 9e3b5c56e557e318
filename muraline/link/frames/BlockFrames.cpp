#include "link/frames/BlockFrames.h"

#include "link/protocol/FrameFields.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"

#include <algorithm>

long long BlockCount(long long size)
{
    return size / kBlockPayloadSize + (size % kBlockPayloadSize != 0 ? 1 : 0);
}

QString BuildBlockFrame(int command, int marker, int block, int blockCount,
                        std::span<const std::uint8_t> bytes)
{
    FrameFields data;
    data.Byte(marker).Word(block).Word(blockCount).Bytes(bytes);
    return BuildLongFrame(QStringLiteral("01"), IntToHex(static_cast<unsigned>(command), 1),
                          data.Text());
}

std::optional<QStringList> BuildBlockFrames(int command, int marker,
                                            std::span<const std::uint8_t> payload)
{
    const long long count = BlockCount(static_cast<long long>(payload.size()));
    if (count > kMaxBlockCount) {
        return std::nullopt;
    }
    QStringList frames;
    for (long long block = 0; block < count; ++block) {
        const std::span<const std::uint8_t> bytes =
            payload.subspan(static_cast<std::size_t>(block * kBlockPayloadSize))
                .first(std::min<std::size_t>(
                    kBlockPayloadSize,
                    payload.size() - static_cast<std::size_t>(block * kBlockPayloadSize)));
        frames.append(BuildBlockFrame(command, marker, static_cast<int>(block),
                                      static_cast<int>(count), bytes));
    }
    return frames;
}
