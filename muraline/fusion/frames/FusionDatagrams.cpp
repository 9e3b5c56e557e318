#include "fusion/frames/FusionDatagrams.h"

#include <algorithm>
#include <cstddef>

namespace FusionDatagrams {

namespace {

constexpr int kChannels = 16;

} // namespace

std::optional<int> ChannelOfIndex(int index)
{
    const int channel = index >= kSecondUnit ? index - kSecondUnit : index;
    if (channel < 0 || channel >= kChannels) {
        return std::nullopt;
    }
    return channel;
}

std::vector<QByteArray> MapPieces(std::span<const char> buffer, int size)
{
    const qsizetype length = qsizetype(buffer.size());
    const qsizetype mapSize = std::clamp(qsizetype(size), qsizetype(0), length);
    std::vector<QByteArray> pieces;
    for (qsizetype offset = 0; offset < mapSize; offset += kMapPieceBytes) {
        const qsizetype bytes = std::min(qsizetype(kMapPieceBytes), length - offset);
        pieces.emplace_back(buffer.data() + offset, bytes);
    }
    return pieces;
}

} // namespace FusionDatagrams
