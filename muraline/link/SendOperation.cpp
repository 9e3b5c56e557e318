/*
 * Sends frame text over the serial port or the network client and returns the number of bytes
 * handed over, or 0 when nothing went out. SendComData, SendNetData and SendFrameTextCom check the
 * link first, while QueueSerialFrame and SendNetFrame leave that to their callers.
 */
#include "SendOperation.h"

#include "CSerialPort.h"
#include "CSocClt.h"
#include "HexText.h"
#include "LanguageText.h"
#include "MessageBoxSeam.h"

namespace {

constexpr int kFrameTextFormat = 16;

void ShowLinkDown(const LanguageText& texts, const char* key)
{
    texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, QLatin1String(key));
}

int WriteBytes(CSerialPort& port, const QByteArray& bytes)
{
    // A frame over the limit is refused whole, not cut.
    if (bytes.size() > kSerialFrameLimit) {
        return 0;
    }
    return port.WriteToPort(bytes) ? static_cast<int>(bytes.size()) : 0;
}

} // namespace

int QueueSerialFrame(CSerialPort& port, const QString& frameText)
{
    return WriteBytes(port, HexTextToBytes(frameText));
}

int SendNetFrame(CSocClt& client, const QString& frameText)
{
    const QByteArray bytes = HexTextToBytes(frameText);
    return client.SendBytes(bytes) ? static_cast<int>(bytes.size()) : 0;
}

int SendComData(CSerialPort* port, const QString& frameText, const LanguageText& texts)
{
    if (port == nullptr || !port->IsOpen()) {
        ShowLinkDown(texts, "COMOpenStateText");
        return 0;
    }
    return QueueSerialFrame(*port, frameText);
}

int SendNetData(CSocClt* client, bool netLinked, const QString& frameText,
                const LanguageText& texts)
{
    if (!netLinked) {
        // The message appears only when the link itself is down. With the client open but its
        // sends switched off, the frame is dropped silently and 0 returned.
        if (client == nullptr || !client->Link().IsOpen()) {
            ShowLinkDown(texts, "NetConnectStateText");
        }
        return 0;
    }
    return client != nullptr ? SendNetFrame(*client, frameText) : 0;
}

int SendFrameTextCom(CSerialPort* port, const QString& text, int format, const LanguageText& texts)
{
    if (port == nullptr || !port->IsOpen()) {
        ShowLinkDown(texts, "COMOpenStateText");
        return 0;
    }
    // In this format the text 41 is sent as the one byte 0x41; in any other it goes out as its two
    // characters, 0x34 0x31.
    if (format == kFrameTextFormat) {
        return QueueSerialFrame(*port, text);
    }
    return WriteBytes(*port, text.toLocal8Bit());
}
