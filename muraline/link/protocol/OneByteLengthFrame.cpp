/*
 * Builds a sealed long frame whose length takes one byte.
 */
#include "link/protocol/OneByteLengthFrame.h"

#include "link/protocol/FrameWriter.h"

std::optional<QString> BuildOneByteLengthFrame(int byte1, const QString& command,
                                               const QString& data)
{
    constexpr qsizetype kFixedBytes = 7;
    FrameWriter body;
    body.Hex(data);
    FrameWriter frame;
    // 248 data bytes give length 255; one more refuses the frame.
    frame.U8(0xEA).U8(byte1).Hex(command).U8(body.Size() + kFixedBytes);
    frame.Raw(body.Bytes()).Seal();
    // The frame alone would not show a refused body, which merely looks empty.
    if (body.IsRefused() || frame.IsRefused()) {
        return std::nullopt;
    }
    return frame.FrameText();
}
