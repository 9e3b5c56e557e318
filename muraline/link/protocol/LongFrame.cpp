/*
 * Wraps converted data in a sealed long frame.
 */
#include "link/protocol/LongFrame.h"

#include "link/protocol/FrameWriter.h"

QString BuildLongFrame(const QString& unit, const QString& cmd, const QString& data)
{
    FrameWriter body;
    body.Hex(data);
    const qsizetype length = body.Size() + 8;
    // A refused body has size 0 and would otherwise pass as a frame without data.
    if (body.IsRefused() || length > kMaxLongFrame) {
        return QString();
    }
    FrameWriter frame;
    frame.U8(0xEA).Hex(unit).Hex(cmd).U16(length).Raw(body.Bytes()).Seal();
    return frame.FrameText();
}
