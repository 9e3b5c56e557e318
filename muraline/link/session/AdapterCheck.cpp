/*
 * Looks for an adapter that is up, bears the given name and shares a subnet, by its own netmask,
 * with the device or the given adapter address.
 */
#include "link/session/AdapterCheck.h"

#include "link/transport/Ipv4Address.h"

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;

bool SameSubnet(std::uint32_t address, const QString& other, std::uint32_t mask)
{
    const std::optional<std::uint32_t> value = Ipv4Address::Parse(other);
    // Text that does not parse matches nothing; under a 24-bit mask, addresses differing only in
    // their last byte match.
    return value && (address & mask) == (*value & mask);
}

} // namespace

bool IsAdapterLinkUp(const std::vector<NetworkAdapters::Adapter>& adapters,
                     const QString& adapterName, const QString& deviceIp,
                     const QString& adapterAddress)
{
    for (const NetworkAdapters::Adapter& adapter : adapters) {
        if (!adapter.up || adapter.address == kLoopback ||
            adapter.name.compare(adapterName, Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (SameSubnet(adapter.address, deviceIp, adapter.netmask) ||
            SameSubnet(adapter.address, adapterAddress, adapter.netmask)) {
            return true;
        }
    }
    return false;
}
