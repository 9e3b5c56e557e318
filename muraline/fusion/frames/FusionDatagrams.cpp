/*
 * Turns warp data and frame fields into the bytes of datagrams. Map pieces are copies cut from the
 * buffer handed in, so they outlive it. ShortFrame has the shared frame builder compose hex text
 * and then decodes that text to raw bytes.
 */
#include "fusion/frames/FusionDatagrams.h"

#include "device/DeviceKind.h"
#include "link/protocol/ShortFrame.h"

#include <algorithm>
#include <cstddef>

namespace FusionDatagrams {

namespace {

constexpr int kChannels = 16;

} // namespace

std::optional<int> ChannelOfIndex(int index)
{
    // Index 130 becomes channel 2, while 20 stays 20 and is refused, as is 144, which becomes 16.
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
        // The limit is the buffer's end, not the map's: a 1500-byte map in a 4096-byte buffer
        // gives two full pieces.
        const qsizetype bytes = std::min(qsizetype(kMapPieceBytes), length - offset);
        pieces.emplace_back(buffer.data() + offset, bytes);
    }
    return pieces;
}

QByteArray ShortFrame(const char* cmd, const char* b1, const char* b3, const char* b4)
{
    return QByteArray::fromHex(BuildShortFrame(DeviceKind::EdgeBlending, 0,
                                               QString::fromLatin1(cmd), QString::fromLatin1(b1),
                                               QString::fromLatin1(b3), QString::fromLatin1(b4))
                                   .toLatin1());
}

QByteArray InputSizeRequest()
{
    return ShortFrame("03", "01", "00", "00");
}

} // namespace FusionDatagrams
