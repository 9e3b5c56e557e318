/*
 * Folds the flat getifaddrs list, which has an entry per address, into one HostInterface per name.
 * AF_INET entries add to the address lists and AF_PACKET entries supply the hardware address. An
 * entry of another family, or without an address, still makes the interface known.
 */
#include "HostInterfaces.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <algorithm>

namespace zr {

bool ReadHostInterfaces(std::vector<HostInterface>& interfaces)
{
    interfaces.clear();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr) {
            continue;
        }
        auto found =
            std::find_if(interfaces.begin(), interfaces.end(),
                         [&](const HostInterface& known) { return known.name == entry->ifa_name; });
        if (found == interfaces.end()) {
            interfaces.push_back(HostInterface{entry->ifa_name, entry->ifa_flags, {}, {}, {}, {}});
            // push_back can move the elements and invalidates found, so the iterator is taken
            // again.
            found = interfaces.end() - 1;
        }
        const sockaddr* address = entry->ifa_addr;
        if (address == nullptr) {
            continue;
        }
        if (address->sa_family == AF_INET) {
            found->addresses.push_back(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
            const sockaddr* mask = entry->ifa_netmask;
            // Pushed for each address, so that netmasks[i] belongs to addresses[i]. broadcasts has
            // no such pairing, as it grows only where the system gives one.
            found->netmasks.push_back(mask != nullptr && mask->sa_family == AF_INET
                                          ? reinterpret_cast<const sockaddr_in*>(mask)->sin_addr
                                          : in_addr{});
            if ((entry->ifa_flags & IFF_BROADCAST) != 0 && entry->ifa_broadaddr != nullptr &&
                entry->ifa_broadaddr->sa_family == AF_INET) {
                found->broadcasts.push_back(
                    reinterpret_cast<const sockaddr_in*>(entry->ifa_broadaddr)->sin_addr);
            }
        } else if (address->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
            // Interfaces with a link address of another length keep hardware empty.
            if (link->sll_halen == 6) {
                HwAddress hardware{};
                std::copy(link->sll_addr, link->sll_addr + 6, hardware.begin());
                found->hardware = hardware;
            }
        }
    }
    freeifaddrs(list);
    return true;
}

} // namespace zr
