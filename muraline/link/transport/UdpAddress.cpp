/*
 * Resolves address and port texts to IPv4 values through the C library; a host name lookup blocks
 * the caller. Addresses come back in network byte order, ports in host byte order. The wildcard
 * address is refused for the device but is the result of an empty local text.
 */
#include "link/transport/UdpAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <cstring>

namespace UdpAddress {

std::optional<in_addr> ResolveDevice(const QString& text)
{
    const QByteArray name = text.trimmed().toLatin1();
    in_addr address{};
    if (name.isEmpty()) {
        return std::nullopt;
    }
    // Tried first, so a numeric text needs no lookup.
    if (::inet_aton(name.constData(), &address) == 0) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        if (::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || found == nullptr) {
            return std::nullopt;
        }
        // The cast holds because the hints admit only AF_INET results; the address is copied out
        // before the list is freed.
        address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
        ::freeaddrinfo(found);
    }
    if (address.s_addr == htonl(INADDR_ANY)) {
        return std::nullopt;
    }
    return address;
}

int ResolvePort(const QString& text)
{
    const QByteArray port = text.toLatin1();
    if (port.isEmpty()) {
        return 0;
    }
    if (port.at(0) >= '0' && port.at(0) <= '9') {
        long value = 0;
        for (const char c : port) {
            if (c < '0' || c > '9') {
                break;
            }
            value = value * 10 + (c - '0');
            // Tested after each digit, so value never grows far enough to overflow. "70000" gives
            // 0, while "1001abc" stops at the letter and gives 1001.
            if (value > 65535) {
                return 0;
            }
        }
        return static_cast<int>(value);
    }
    servent entry{};
    servent* found = nullptr;
    std::array<char, 1024> buffer{};
    if (::getservbyname_r(port.constData(), "udp", &entry, buffer.data(), buffer.size(), &found) !=
            0 ||
        found == nullptr) {
        return 0;
    }
    return ntohs(static_cast<std::uint16_t>(found->s_port));
}

std::optional<in_addr> ParseLocal(const QString& text)
{
    in_addr address{};
    address.s_addr = htonl(INADDR_ANY);
    const QByteArray name = text.trimmed().toLatin1();
    // A host name is refused here, since inet_pton takes only the full dotted form.
    if (!name.isEmpty() && ::inet_pton(AF_INET, name.constData(), &address) != 1) {
        return std::nullopt;
    }
    return address;
}

} // namespace UdpAddress
