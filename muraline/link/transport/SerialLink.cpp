/*
 * Adapts a borrowed CSerialPort to the device link interface. Open turns the settings into the
 * port's arguments, wraps the owner's handlers and starts monitoring; closing and writing go
 * straight to the port. The rate is remembered at Open because DrainTime calculates with it.
 */
#include "link/transport/SerialLink.h"

#include "link/transport/CSerialPort.h"

#include <cerrno>

namespace {

constexpr char kParity = 'N';
constexpr int kDataBits = 8;
constexpr int kStopBits = 1;
constexpr int kDrainMarginMs = 100;

} // namespace

SerialLink::SerialLink(CSerialPort& port)
    : m_port(port), m_rate(SerialSettings::BaudRateOfIndex(SerialSettings::kDefaultBaudIndex))
{}

std::optional<LinkOpenError> SerialLink::Open(const LinkSettings& settings, DeviceLinkOwner owner)
{
    const auto* serial = std::get_if<SerialLinkSettings>(&settings);
    // Closes the port here too, so that settings of another kind do not leave an earlier
    // connection open.
    if (serial == nullptr) {
        Close();
        return LinkOpenError{LinkOpenError::Reason::Unavailable, QStringLiteral("Open()"), EINVAL};
    }
    m_rate = SerialSettings::BaudRateOfIndex(serial->baudIndex);
    auto onByte = [onReceived = std::move(owner.onReceived)](std::uint8_t byte, int) {
        // The span covers the lambda's own parameter, so a receiver that keeps the byte must copy
        // it.
        if (onReceived) {
            onReceived(std::span<const std::uint8_t>(&byte, 1), LinkPath::Serial);
        }
    };
    if (!m_port.InitPort(owner.window, std::move(onByte), serial->portName, serial->baudIndex,
                         kParity, kDataBits, kStopBits,
                         CSerialPort::EV_RXCHAR | CSerialPort::EV_RXFLAG,
                         CSerialPort::kDefaultWriteBufferSize, std::move(owner.onDisconnected))) {
        const CSerialPort::InitFailure& failure = m_port.LastInitFailure();
        return LinkOpenError{failure.opened ? LinkOpenError::Reason::SetUpRefused
                                            : LinkOpenError::Reason::Unavailable,
                             failure.call, failure.errorCode, failure.portNumber};
    }
    if (!m_port.StartMonitoring()) {
        // The port is already open at this point and must be closed again, or a failed Open would
        // leave it held.
        m_port.ClosePort();
        return LinkOpenError{LinkOpenError::Reason::Unavailable,
                             QStringLiteral("StartMonitoring()"), 0,
                             SerialSettings::PortNumber(serial->portName)};
    }
    return std::nullopt;
}

void SerialLink::Close()
{
    m_port.ClosePort();
}

bool SerialLink::IsOpen() const
{
    return m_port.IsOpen();
}

bool SerialLink::Write(QByteArrayView bytes)
{
    return m_port.WriteToPort(bytes);
}

std::chrono::milliseconds SerialLink::DrainTime(qsizetype byteCount) const
{
    // Eight data bits travel with a start and a stop bit. At 9600 baud, 960 bytes take 960 * 10 *
    // 1000 / 9600 = 1000 ms, and the margin makes it 1100 ms.
    return std::chrono::milliseconds(byteCount * 10 * 1000 / m_rate + kDrainMarginMs);
}
