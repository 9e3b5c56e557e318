/*
 * Builds the VGA frames as text by chaining fields into a FrameWriter and sealing it. Short frames
 * share one helper; the two long ones state their length as a constant that has to follow the
 * fields written. Nothing is kept between calls.
 */
#include "sources/VgaFrames.h"

#include "link/protocol/FrameWriter.h"

#include <cstdlib>

namespace {

constexpr int kShortHead = 0xE9;
constexpr int kLongHead = 0xEA;
constexpr int kPositionCommand = 0x23;
constexpr int kOffsetCommand = 0x13;

QString ShortFrame(int unit, int command, int b3, int b4)
{
    return FrameWriter()
        .U8(kShortHead)
        .U8(unit)
        .U8(command)
        .MaskedU8(b3)
        .MaskedU8(b4)
        .Seal()
        .FrameText();
}

// llabs widens first, so even the lowest int has a magnitude; -5 becomes sign 1 and magnitude 5.
void SignedEdge(FrameWriter& frame, int value)
{
    frame.U8(value < 0 ? 1 : 0).MaskedU16(std::llabs(value));
}

} // namespace

QString BuildVgaActionFrame(int code, int index)
{
    return ShortFrame(0x01, code, index, 0x00);
}

QString BuildVgaPositionFrame(int index, const IntRect& position)
{
    // 13 bytes are written before Seal, 3 fewer than stated; the correction frame has the same
    // difference, 19 against 22.
    constexpr int kLength = 16;
    return FrameWriter()
        .U8(kLongHead)
        .MaskedU8(index)
        .U8(kPositionCommand)
        .U16(kLength)
        .MaskedU16(position.left)
        .MaskedU16(position.top)
        .MaskedU16(static_cast<long long>(position.right) - position.left)
        .MaskedU16(static_cast<long long>(position.bottom) - position.top)
        .Seal()
        .FrameText();
}

QString BuildVgaCorrectionFrame(int card, int port, const IntRect& edges)
{
    constexpr int kLength = 22;
    FrameWriter frame;
    frame.U8(kLongHead).U8(0x01).U8(kPositionCommand).U16(kLength).MaskedU8(card).MaskedU8(port);
    for (const int edge : {edges.left, edges.top, edges.right, edges.bottom}) {
        SignedEdge(frame, edge);
    }
    return frame.Seal().FrameText();
}

QString BuildVgaCorrectionStoreFrame(int card, int port)
{
    return ShortFrame(0x01, kVgaActionB, card, port);
}

QStringList BuildVgaOffsetFrames(int horizontal, int vertical)
{
    const auto offset = [](int unit, int value) {
        // Negative offsets go out in two's complement, unlike the edges: -2 gives 0xFFFE, sent as
        // 0xFF and 0xFE.
        const unsigned bits = static_cast<unsigned>(value) & 0xFFFFU;
        return ShortFrame(unit, kOffsetCommand, static_cast<int>(bits >> 8),
                          static_cast<int>(bits & 0xFFU));
    };
    return {offset(0x01, horizontal), offset(0x02, vertical)};
}
