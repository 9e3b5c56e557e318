#pragma once

#include "link/transport/LinkError.h"
#include "link/transport/LinkWorker.h"

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The serial half of the device link: one port, one monitoring thread, a write queue that any
// thread fills and the monitoring thread writes out, and delivery of the received bytes to an
// owner on the owner's thread.
//
// The monitoring thread reads what the port holds and hands it over in one blocking call per read;
// the owner's byte handler then runs once per byte, in order, while the thread waits. Writes go
// out in the order they were queued and never discard received bytes. A write the port refuses
// ends the monitoring as a failed read does: a terminal refuses writes only once its device is
// gone, and the owner hears of that one failure once.
class CSerialPort
{
public:
    // The owner's handler of a received byte; runs on the owner's thread.
    using ByteHandler = std::function<void(std::uint8_t byte, int portNumber)>;
    // The owner's handler of a port that died by itself; runs on the owner's thread.
    using LinkDownHandler = std::function<void(const LinkError& error)>;

    // Event-mask bits that InitPort takes: received bytes are delivered when the mask holds
    // EV_RXCHAR. The console passes EV_RXCHAR | EV_RXFLAG.
    static constexpr unsigned EV_RXCHAR = 0x0001;
    static constexpr unsigned EV_RXFLAG = 0x0002;
    static constexpr int kDefaultWriteBufferSize = 2048;
    // Time-outs of the port in milliseconds: a write that has not gone out within
    // kWriteTotalConstantMs + kWriteTotalMultiplierMs per byte is cut short.
    static constexpr int kWriteTotalConstantMs = 1000;
    static constexpr int kWriteTotalMultiplierMs = 1000;

    CSerialPort();
    ~CSerialPort(); // closes the port and joins the thread
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Why the last InitPort failed. The port shows nothing itself: the session tells the operator.
    struct InitFailure
    {
        QString call;        // the failed call, or the settings text the port refused
        int errorCode = 0;   // the errno it left (EINVAL for refused settings)
        int portNumber = 0;  // the number messages carry for the port
        bool opened = false; // false when open() itself failed: no such port, or it is busy
    };

    // Closes a port still open, then opens portName (a device path, or a name below /dev) with the
    // rate of baudIndex (SerialSettings), the parity character (N, E, O, M or S), the data bits
    // (5 to 8) and the stop bits (1 or 2), RTS on and no flow control. True when the port is open
    // and configured; on false, LastInitFailure tells why and the port is closed. onLinkDown runs
    // once, with the port already closed, when the monitoring ends by itself on a failed read or
    // write (unplugged device, the other end of a pty gone); without it such an end goes
    // unreported. Call on the owner's thread.
    bool InitPort(QObject* owner, ByteHandler onByte, const QString& portName, int baudIndex,
                  char parity, int dataBits, int stopBits, unsigned eventMask, int writeBufferSize,
                  LinkDownHandler onLinkDown = {});
    const InitFailure& LastInitFailure() const { return m_initFailure; }

    // Starts the monitoring thread of the open port; true when it runs.
    bool StartMonitoring();

    // Queues bytes for the monitoring thread; from any thread. False when the port is closed or
    // the block is larger than the write buffer (nothing is queued then: a cut frame would be
    // worse than none).
    bool WriteToPort(QByteArrayView bytes);

    // Ends the monitoring thread and closes the port; nothing is delivered after it returns. Also
    // allowed from inside the byte handler (or a box it opened): the thread, which waits for that
    // handler, is then joined by the next InitPort, ClosePort or the destructor. The port itself
    // must not be destroyed from inside its own handler.
    void ClosePort();

    // Open from a successful InitPort until ClosePort, or until the monitoring thread ended on a
    // failure of the device.
    bool IsOpen() const;
    // Whether the monitoring thread runs.
    bool IsMonitoring() const;
    int PortNumber() const;

private:
    struct Session;
    // Returns the failure that ended the monitoring; nothing when it was stopped.
    static std::optional<LinkError> Monitor(LinkWorker& worker, Session& session);
    void OnMonitorEnded(const LinkWorker* monitor, const LinkError& error);

    QPointer<QObject> m_owner;
    InitFailure m_initFailure; // owner's thread only
    mutable std::mutex m_lock; // guards m_session against writers on other threads
    std::shared_ptr<Session> m_session;
    std::unique_ptr<LinkWorker> m_monitor;
    StoppedWorkers m_stoppedMonitors;
};
