/*
 * Builds a UDP socket step by step and hands it to m_link only once it is connected. Until then a
 * local UniqueFd owns it, so an early return leaves the link closed. A failed system call is kept
 * in m_lastFailure with its errno, while a refused text or port number leaves that empty.
 */
#include "link/transport/CSocClt.h"

#include "link/transport/UdpAddress.h"
#include "link/transport/UniqueFd.h"

#include <sys/socket.h>

#include <cerrno>
#include <optional>

bool CSocClt::ConnectUdp(const NetLinkOwner& owner, const QString& deviceAddress,
                         const QString& port)
{
    return ConnectUdpFrom(owner, deviceAddress, QString(), port);
}

bool CSocClt::ConnectUdpFrom(const NetLinkOwner& owner, const QString& deviceAddress,
                             const QString& localAddress, const QString& port)
{
    m_portText = port;
    m_mode = kModeUdp;
    m_lastFailure = LinkError{};
    // A link already open keeps its owner and socket.
    if (m_link.IsOpen()) {
        return false;
    }
    m_link.SetOwner(owner);
    // Copies errno while the socket object still lives, so its cleanup on return cannot change the
    // reported cause.
    const auto fail = [this](const char* call) {
        m_lastFailure = LinkError{call, errno};
        return false;
    };

    UniqueFd socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket.IsValid()) {
        return fail("socket()");
    }
    // The edge-blending controllers are addressed by broadcast.
    const int on = 1;
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // The device's link and every fusion controller's bind the one local port the devices expect,
    // each connected to its own peer: the system hands each socket its own peer's datagrams.
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    const std::optional<in_addr> local = UdpAddress::ParseLocal(localAddress);
    // Port 0 passes and lets the system pick a free port; 65536 would wrap to 0 in the cast below.
    if (!local || m_localPort < 0 || m_localPort > 65535) {
        return false;
    }
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_addr = *local;
    bound.sin_port = htons(static_cast<std::uint16_t>(m_localPort));
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0) {
        return fail("bind()");
    }

    const std::optional<in_addr> device = UdpAddress::ResolveDevice(deviceAddress);
    const int devicePort = UdpAddress::ResolvePort(port);
    if (!device || devicePort == 0) {
        return false;
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr = *device;
    peer.sin_port = htons(static_cast<std::uint16_t>(devicePort));
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        return fail("connect()");
    }
    sockaddr_in connected{};
    socklen_t length = sizeof connected;
    if (::getpeername(socket.Get(), reinterpret_cast<sockaddr*>(&connected), &length) == 0) {
        m_deviceAddress = connected;
    }

    // The order matters: SetSocket stops any earlier reader, and StartReader needs the kept socket
    // and copies the datagram handler from the owner set above.
    m_link.SetSocket(std::move(socket));
    m_link.StartReader();
    return true;
}
