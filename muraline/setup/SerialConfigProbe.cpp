/*
 * Opens the borrowed serial port for one query at a time and turns the bytes that come back into
 * signals. The timed search and the single settings read both go through OpenAndSend, which closes
 * the port, reopens it at the wanted rate and queues the frame. OnByte then feeds the assembler
 * until a reply is complete.
 */
#include "setup/SerialConfigProbe.h"

#include "MessageBoxSeam.h"
#include "link/session/SendOperation.h"
#include "link/session/SerialPortErrors.h"
#include "link/session/SetupFrames.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/SerialSettings.h"
#include "shell/language/LanguageText.h"

SerialConfigProbe::SerialConfigProbe(CSerialPort& port, const LanguageText& texts, bool portOpen,
                                     std::chrono::milliseconds tick)
    : m_port(port), m_texts(texts), m_portOpen(portOpen)
{
    m_timer.setInterval(tick);
    connect(&m_timer, &QTimer::timeout, this, &SerialConfigProbe::OnTick);
}

SerialConfigProbe::~SerialConfigProbe()
{
    // A port this object opened delivers to it: it must not stay open without it.
    if (m_openedHere) {
        m_port.ClosePort();
    }
}

void SerialConfigProbe::StartBaudSearch(const QString& portName)
{
    m_portName = portName;
    // One past the last index, because OnTick decrements before it probes.
    m_searchIndex = SerialSettings::kBaudRateCount;
    m_timer.start();
}

void SerialConfigProbe::OnTick()
{
    --m_searchIndex;
    // An index of -1 means the probe at index 0 has had its full tick without an answer, so the
    // search ends now and not right after that probe was sent.
    const bool probing =
        m_searchIndex >= 0 && OpenAndSend(m_searchIndex, SetupFrames::BaudProbe(m_searchIndex));
    emit searchStep();
    if (!probing) {
        StopSearch();
    }
}

void SerialConfigProbe::StopSearch()
{
    // The timer doubles as the flag of a running search, so searchEnded is emitted at most once
    // per search, and not for a reply that comes when none is running.
    if (m_timer.isActive()) {
        m_timer.stop();
        emit searchEnded();
    }
}

bool SerialConfigProbe::ReadNetSettings(const QString& portName, int baudIndex)
{
    m_portName = portName;
    return OpenAndSend(baudIndex, SetupFrames::NetSettingsQuery());
}

bool SerialConfigProbe::OpenAndSend(int baudIndex, const QString& frameText)
{
    ClosePort();
    const auto onByte = [this](std::uint8_t byte, int) {
        OnByte(byte);
    };
    // The dialog has no link state to reset: a port that dies under the search only says why.
    const auto onLinkDown =
        [this, portNumber = SerialSettings::PortNumber(m_portName)](const LinkError& error) {
            SerialPortErrors::Show(this, QLatin1String(error.call), error.errorCode, portNumber);
        };
    const bool initialised = m_port.InitPort(this, onByte, m_portName, baudIndex, 'N', 8, 1,
                                             CSerialPort::EV_RXCHAR | CSerialPort::EV_RXFLAG,
                                             CSerialPort::kDefaultWriteBufferSize, onLinkDown);
    if (!initialised) {
        SerialPortErrors::ShowInitFailure(this, m_port.LastInitFailure());
    }
    if (!initialised || !m_port.StartMonitoring()) {
        m_port.ClosePort();
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("COMOpenFailText"));
        return false;
    }
    m_portOpen = true;
    m_openedHere = true;
    // Bytes of a partial reply at the previous rate must not run into the new one.
    m_assembler.Reset();
    QueueSerialFrame(m_port, frameText);
    return true;
}

void SerialConfigProbe::ClosePort()
{
    // Goes by m_portOpen, not m_openedHere, so it also closes a port the opener had open; the
    // destructor closes only one opened here.
    if (m_portOpen) {
        m_port.ClosePort();
        m_portOpen = false;
        m_openedHere = false;
    }
}

void SerialConfigProbe::OnByte(std::uint8_t byte)
{
    const std::optional<ConfigReply> reply = m_assembler.OnByte(byte);
    if (!reply) {
        return;
    }
    if (reply->kind == ConfigReply::Kind::BaudRate) {
        // Stopped first, so that searchEnded is emitted before baudRateFound and no further tick
        // reopens the port at another rate.
        StopSearch();
        emit baudRateFound(reply->baudIndex);
    } else {
        emit netSettingsRead(reply->deviceIp, reply->gateway, reply->subnetMask);
    }
}
