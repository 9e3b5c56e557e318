/*
 * Adapts the UDP client to the device link interface: Open rewraps the owner's handlers, connects,
 * and translates a failure into a LinkOpenError. Writes and state queries pass to the client and
 * its link.
 */
#include "link/transport/UdpLink.h"

#include <cerrno>
#include <string_view>

namespace {

bool IsRefusedBind(const LinkError& failure)
{
    // Compares the text, not the pointer. A permission error counts only when bind() left it; the
    // same errno from another call is reported as Unavailable.
    return std::string_view(failure.call) == "bind()" &&
           (failure.errorCode == EACCES || failure.errorCode == EPERM);
}

} // namespace

std::optional<LinkOpenError> UdpLink::Open(const LinkSettings& settings, DeviceLinkOwner owner)
{
    // Done before the settings are checked, so even a refused Open ends the earlier connection.
    Close();
    const auto* udp = std::get_if<UdpLinkSettings>(&settings);
    if (udp == nullptr) {
        return LinkOpenError{LinkOpenError::Reason::Unavailable, QStringLiteral("Open()"), EINVAL};
    }
    NetLinkOwner netOwner;
    netOwner.window = owner.window;
    netOwner.onDatagram =
        [onReceived = std::move(owner.onReceived)](std::span<const std::uint8_t> datagram) {
            if (onReceived) {
                onReceived(datagram, LinkPath::Network);
            }
        };
    netOwner.onLinkDown = std::move(owner.onDisconnected);
    // ConnectUdpFrom has no argument for the local port, so the client must be given it
    // beforehand.
    m_client.SetLocalPort(udp->localPort);
    if (m_client.ConnectUdpFrom(netOwner, udp->deviceAddress, udp->localAddress, udp->port)) {
        return std::nullopt;
    }
    const LinkError& failure = m_client.LastFailure();
    return LinkOpenError{IsRefusedBind(failure) ? LinkOpenError::Reason::LocalPortRefused
                                                : LinkOpenError::Reason::Unavailable,
                         QLatin1String(failure.call), failure.errorCode, udp->localPort};
}

void UdpLink::Close()
{
    m_client.Link().StopComm();
}

bool UdpLink::IsOpen() const
{
    return m_client.Link().IsOpen();
}

bool UdpLink::Write(QByteArrayView bytes)
{
    return m_client.SendBytes(bytes);
}
