/*
 * Lets a frame in only if sender, tag and size all fit; a process id of 0 refuses even sender 0.
 */
#include "preview/ReceiverHandOff.h"

#include "preview/MonitorReceiver.h"

bool AcceptReceiverFrame(const MonitorReceiver& receiver, qint64 sender, int tag, qsizetype size,
                         qsizetype capacity)
{
    const qint64 started = receiver.ProcessId();
    return started != 0 && sender == started && tag == kReceiverFrameTag && size >= 0 &&
           size <= capacity;
}
