#include "link/session/DeviceLinkRef.h"

#include "link/session/SendOperation.h"

int DeviceLinkRef::SendFrameText(const QString& frameText, const LanguageText& texts) const
{
    if (serialMode != 0) {
        return SendComData(serialPort, frameText, texts);
    }
    return SendNetData(netClient, netLinked, frameText, texts);
}

int DeviceLinkRef::SendFrameTextQuiet(const QString& frameText) const
{
    if (serialMode != 0) {
        return serialPort != nullptr ? QueueSerialFrame(*serialPort, frameText) : 0;
    }
    return netLinked && netClient != nullptr ? SendNetFrame(*netClient, frameText) : 0;
}
