#pragma once

#include "link/transport/CSocClt.h"
#include "link/transport/DeviceLink.h"

// The device link over UDP: a socket bound to the local address and port of the settings and
// connected to the device, one datagram per write and per delivery.
class UdpLink final : public DeviceLink
{
public:
    LinkPath Path() const override { return LinkPath::Network; }
    // Takes UdpLinkSettings; any other settings leave the link closed (Unavailable). A bind that
    // the system refuses for want of privilege is LocalPortRefused, with the local port.
    std::optional<LinkOpenError> Open(const LinkSettings& settings, DeviceLinkOwner owner) override;
    void Close() override;
    bool IsOpen() const override;
    // False for a block beyond the largest datagram.
    bool Write(QByteArrayView bytes) override;
    // A datagram leaves as it is written.
    std::chrono::milliseconds DrainTime(qsizetype) const override { return {}; }

    // The local port the open link is bound to (the system's choice for port 0).
    int BoundLocalPort() const { return m_client.Link().BoundLocalPort(); }
    // The received datagrams of the open link handled, and those dropped for want of time.
    WindowMessage::BatchedQueue::Counts ReceiveCounts() const
    {
        return m_client.Link().ReceiveCounts();
    }

private:
    CSocClt m_client;
};
