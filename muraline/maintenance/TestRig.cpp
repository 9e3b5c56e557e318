/*
 * Opens a serial port for a test button and sends that button's line over it. Open drops the
 * earlier link, connects anew and hands the line to SendFrameTextCom, which turns text into bytes
 * and refuses while the link is closed. Once the port is open, the result of Open is that of the
 * send.
 */
#include "maintenance/TestRig.h"

#include "MessageBoxSeam.h"
#include "link/protocol/HexText.h"
#include "link/transport/LinkSettings.h"
#include "shell/language/LanguageText.h"

#include <QDebug>

#include <optional>

namespace {

constexpr int kUsualPorts = 8;

} // namespace

TestRig::TestRig(const LanguageText& texts, QObject* parent) : QObject(parent), m_texts(texts)
{}

TestRig::~TestRig()
{
    m_link.Close();
}

QStringList TestRig::PortList(const QStringList& systemPorts)
{
    // With /dev/ttyUSB0 and /dev/ttyS1 listed by the system, the result is those two, then ttyS0
    // and ttyS2 to ttyS7: nine entries.
    QStringList ports = systemPorts;
    for (int k = 0; k < kUsualPorts; ++k) {
        const QString usual = QStringLiteral("/dev/ttyS%1").arg(k);
        if (!ports.contains(usual, Qt::CaseInsensitive)) {
            ports.append(usual);
        }
    }
    return ports;
}

bool TestRig::Open(const OpenButton& button, const QString& portName)
{
    m_link.Close();
    DeviceLinkOwner owner;
    owner.window = this;
    owner.onReceived = [](std::span<const std::uint8_t>, LinkPath) {
    };
    // The name is captured by value because this callback can run long after Open has returned.
    owner.onDisconnected = [portName](const LinkError&) {
        qWarning() << "test rig: the port" << portName << "went away";
    };
    if (m_link.Open(SerialLinkSettings{portName, button.baudIndex}, std::move(owner))) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("COMOpenFailText"));
        return false;
    }
    // Set before the send, so it stays true even when the line cannot be sent.
    m_portOpened = true;
    return SendFrameTextCom(QLatin1String(button.line), 0);
}

bool TestRig::SendFrameTextCom(const QString& text, int format)
{
    if (!m_link.IsOpen()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("COMOpenStateText"));
        return false;
    }
    if (format != kHexFormat) {
        QByteArray bytes;
        for (const QChar c : text) {
            // A character above U+00FF loses its high byte: U+0141 goes out as 0x41.
            bytes.append(char(c.unicode() & 0xFF));
        }
        return m_link.Write(bytes);
    }
    const std::optional<QByteArray> bytes = FrameTextToBytes(text);
    if (!bytes) {
        qWarning() << "test rig: refused a frame text that does not convert whole:" << text;
        return false;
    }
    return m_link.Write(*bytes);
}
