/*
 * Converts frame text to bytes and writes them to a device link or a serial port. FrameBytes comes
 * first on each frame path, so refused text never reaches a write; a result of 0 means that
 * nothing was accepted for sending.
 */
#include "link/session/SendOperation.h"

#include "MessageBoxSeam.h"
#include "link/protocol/HexText.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/DeviceLink.h"
#include "shell/language/LanguageText.h"

#include <QLoggingCategory>

#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcSend, "muraline.link.send")

constexpr int kFrameTextFormat = 16;

int WriteBytes(CSerialPort& port, const QByteArray& bytes)
{
    // An oversized frame is dropped whole, never split, and gives the same 0 as a failed write.
    if (bytes.size() > kSerialFrameLimit) {
        return 0;
    }
    return port.WriteToPort(bytes) ? static_cast<int>(bytes.size()) : 0;
}

// A frame cut at a bad character would reach the device as a different command, so a text that
// does not convert whole sends nothing.
std::optional<QByteArray> FrameBytes(const QString& frameText)
{
    std::optional<QByteArray> bytes = FrameTextToBytes(frameText);
    if (!bytes) {
        qCWarning(lcSend) << "frame text refused, it does not convert whole to bytes:" << frameText;
    }
    return bytes;
}

} // namespace

int WriteFrame(DeviceLink& link, const QString& frameText)
{
    const std::optional<QByteArray> bytes = FrameBytes(frameText);
    if (!bytes) {
        return kFrameTextRefused;
    }
    return link.Write(*bytes) ? static_cast<int>(bytes->size()) : 0;
}

int QueueSerialFrame(CSerialPort& port, const QString& frameText)
{
    const std::optional<QByteArray> bytes = FrameBytes(frameText);
    return bytes ? WriteBytes(port, *bytes) : kFrameTextRefused;
}

int SendFrameTextCom(CSerialPort* port, const QString& text, int format, const LanguageText& texts)
{
    // The port is checked before the format, so a closed port shows its message even for text that
    // would be refused.
    if (port == nullptr || !port->IsOpen()) {
        texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                             QStringLiteral("COMOpenStateText"));
        return 0;
    }
    if (format == kFrameTextFormat) {
        return QueueSerialFrame(*port, text);
    }
    // Any other format sends the characters themselves in the local encoding: "AB" goes out as the
    // two bytes 0x41 0x42, with no conversion that could refuse it.
    return WriteBytes(*port, text.toLocal8Bit());
}
