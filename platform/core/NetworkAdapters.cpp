/*
 * Answers questions about the host's IPv4 interfaces and routes from what the kernel reports.
 * Route questions go through RouteSource, which yields the local address chosen for a destination;
 * HasRouteTo then looks for the interface holding that address and checks its flags. List walks
 * the same kind of interface list on its own. Addresses are converted to host order as they are
 * read, and nothing is cached, so each call sees the current state.
 */
#include "NetworkAdapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace NetworkAdapters {
namespace {

// Gives 0 for a null or non-IPv4 address, so callers can pass list entries unchecked.
std::uint32_t HostOrder(const sockaddr* address)
{
    if (address == nullptr || address->sa_family != AF_INET) {
        return 0;
    }
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

constexpr unsigned kRunning = IFF_UP | IFF_RUNNING;

// The source address the kernel would send from to destination, or 0 without a route. Connecting a
// datagram socket only looks the route up.
std::uint32_t RouteSource(std::uint32_t destination)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return 0;
    }
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(9); // discard: any port will do, nothing is sent
    remote.sin_addr.s_addr = htonl(destination);
    std::uint32_t source = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) == 0) {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        // After the connect, the socket's local address is the one the kernel picked for this
        // route.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0) {
            source = ntohl(local.sin_addr.s_addr);
        }
    }
    ::close(fd);
    return source;
}

} // namespace

std::uint32_t SourceAddressTo(std::uint32_t destination)
{
    return RouteSource(destination);
}

bool HasRouteTo(std::uint32_t destination)
{
    const std::uint32_t source = RouteSource(destination);
    // Must come before the search: entries without an IPv4 address also read as 0 and would match.
    if (source == 0) {
        return false;
    }
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    bool up = false;
    for (const ifaddrs* entry = first; entry != nullptr && !up; entry = entry->ifa_next) {
        // Compared with the whole mask because both flags are required; a bare & would accept
        // either one.
        up = HostOrder(entry->ifa_addr) == source && (entry->ifa_flags & kRunning) == kRunning;
    }
    freeifaddrs(first);
    return up;
}

std::vector<Adapter> List()
{
    std::vector<Adapter> adapters;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return adapters;
    }
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) {
            continue;
        }
        const QString name = QString::fromLocal8Bit(entry->ifa_name);
        // The system list has one entry per address, so an interface with two IPv4 addresses comes
        // up twice; the first entry wins.
        const bool listed =
            std::any_of(adapters.begin(), adapters.end(),
                        [&](const Adapter& adapter) { return adapter.name == name; });
        if (listed) {
            continue;
        }
        adapters.push_back({name, HostOrder(entry->ifa_addr), HostOrder(entry->ifa_netmask),
                            (entry->ifa_flags & kRunning) == kRunning});
    }
    freeifaddrs(first);
    return adapters;
}

QString AddressText(std::uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

} // namespace NetworkAdapters
