#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// One answer of the simulated device: bytes sent delayMs after the frame that caused it. With
// pieces, the bytes go out in parts of those sizes (each its own datagram on UDP), gapMs apart;
// bytes beyond the pieces' total form a last part.
struct DeviceReply
{
    DeviceReply(QByteArray replyBytes, int delay = 0, QList<int> replyPieces = {}, int gap = 0)
        : bytes(std::move(replyBytes)), delayMs(delay), pieces(std::move(replyPieces)), gapMs(gap)
    {}

    QByteArray bytes;
    int delayMs = 0;
    QList<int> pieces;
    int gapMs = 0;
};
