#pragma once

#include "link/transport/CSocketComm.h"
#include "link/transport/LinkError.h"
#include "link/transport/NetLinkOwner.h"
#include "link/transport/UdpLocalPort.h"

#include <QByteArrayView>
#include <QString>

#include <netinet/in.h>

// The network client of the console: opens, feeds and closes the UDP device link.
class CSocClt
{
public:
    static constexpr int kModeUdp = 1;

    // The local port of the next connect; UdpLocalPort::kDefault until set.
    void SetLocalPort(int port) { m_localPort = port; }
    int LocalPort() const { return m_localPort; }

    // Opens the device link: a UDP socket bound to the local port on any local address and
    // connected to the device's address and port, with its reader running. Fails, leaving no
    // socket, when the link is already open, when the address or port text names nothing, or
    // when the socket cannot be made, bound or connected; LastFailure tells which. The client shows
    // nothing itself: a refused bind (a port below 1024 without the privilege for it) is the
    // session's to explain.
    bool ConnectUdp(const NetLinkOwner& owner, const QString& deviceAddress, const QString& port);

    // The same, bound to the given local address (the chosen network adapter); an empty text
    // means any.
    bool ConnectUdpFrom(const NetLinkOwner& owner, const QString& deviceAddress,
                        const QString& localAddress, const QString& port);

    // The step at which the last connect failed: the call and its errno ("bind()" with EACCES for a
    // refused local port); an empty call for a link already open or a text that names nothing.
    const LinkError& LastFailure() const { return m_lastFailure; }

    // One datagram to the device; nothing for an empty block or a closed link. From any thread.
    bool SendBytes(QByteArrayView bytes) { return m_link.Send(bytes); }

    CSocketComm& Link() { return m_link; }
    const CSocketComm& Link() const { return m_link; }
    // The device's address as the connected socket reports it.
    const sockaddr_in& DeviceAddress() const { return m_deviceAddress; }
    const QString& PortText() const { return m_portText; }
    int Mode() const { return m_mode; }

private:
    QString m_portText;
    int m_mode = 0;
    int m_localPort = UdpLocalPort::kDefault;
    CSocketComm m_link;
    sockaddr_in m_deviceAddress{};
    LinkError m_lastFailure;
};
