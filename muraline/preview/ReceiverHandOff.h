#pragma once

#include <QtGlobal>

class MonitorReceiver;

// The tag the receiver programs give a display frame they hand over.
inline constexpr int kReceiverFrameTag = 1;

// Whether a frame handed over by another process may enter the display frame buffer: only from
// the receiver the preview started and still runs, with the display frame's tag, and no larger
// than the buffer (capacity bytes). Anything else is dropped.
bool AcceptReceiverFrame(const MonitorReceiver& receiver, qint64 sender, int tag, qsizetype size,
                         qsizetype capacity);
