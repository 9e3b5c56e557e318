#pragma once

#include <QHostAddress>

// Where the tool talks: in the field the limited broadcast address and port 51900; tests give a
// loopback broadcast address and a port of their own.
struct DiscoveryEndpoint
{
    static constexpr quint16 kDefaultPort = 51900;

    // The destination of every request.
    QHostAddress broadcastAddress{QHostAddress::Broadcast};
    // The local port of the tool's sockets and the destination port of every request.
    quint16 port = kDefaultPort;
};
