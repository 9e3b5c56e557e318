#pragma once

#include <QtGlobal>

#include <optional>

// The receive side of a UDP socket as the kernel reports it in /proc/net/udp: the bytes waiting
// to be read, and the datagrams dropped for want of room since the socket was made. A test that
// floods a socket waits for the queue to empty before its next burst.
struct UdpSocketQueue
{
    qint64 waitingBytes = 0;
    qint64 drops = 0;
};

// The queue of the IPv4 socket bound to localPort and connected to remotePort; nothing when no
// such socket is listed (or /proc is not mounted).
std::optional<UdpSocketQueue> FindUdpSocketQueue(int localPort, int remotePort);
