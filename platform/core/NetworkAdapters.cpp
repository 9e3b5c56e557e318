#include "NetworkAdapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

namespace NetworkAdapters {
namespace {

std::uint32_t HostOrder(const sockaddr* address)
{
    if (address == nullptr || address->sa_family != AF_INET) {
        return 0;
    }
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

} // namespace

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
        const bool listed =
            std::any_of(adapters.begin(), adapters.end(),
                        [&](const Adapter& adapter) { return adapter.name == name; });
        if (listed) {
            continue;
        }
        const unsigned running = IFF_UP | IFF_RUNNING;
        adapters.push_back({name, HostOrder(entry->ifa_addr), HostOrder(entry->ifa_netmask),
                            (entry->ifa_flags & running) == running});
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
