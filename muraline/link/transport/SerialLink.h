#pragma once

#include "link/transport/DeviceLink.h"

class CSerialPort;

// The device link over the console's serial port: 8 data bits, no parity, 1 stop bit, RTS on, the
// port's 2048-byte write buffer. Received bytes are handed over one per call, in order.
class SerialLink final : public DeviceLink
{
public:
    // port must outlive the link. The communication dialog borrows the same port for its baud-rate
    // search; a port it closes is closed for the link too, without onDisconnected.
    explicit SerialLink(CSerialPort& port);

    LinkPath Path() const override { return LinkPath::Serial; }
    // Takes SerialLinkSettings; any other settings leave the link closed (Unavailable).
    std::optional<LinkOpenError> Open(const LinkSettings& settings, DeviceLinkOwner owner) override;
    void Close() override;
    bool IsOpen() const override;
    // Queued for the port's thread; false for a block larger than the write buffer.
    bool Write(QByteArrayView bytes) override;
    // Ten bits a byte at the rate of the last Open, and a margin for the port's thread.
    std::chrono::milliseconds DrainTime(qsizetype byteCount) const override;

private:
    CSerialPort& m_port;
    int m_rate;
};
