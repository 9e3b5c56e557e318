#pragma once

#include "NicArguments.h"
#include "NicHost.h"
#include "ProcTables.h"

#include <optional>
#include <string>
#include <vector>

namespace zr {

// What the host's tables hold about one interface at one moment.
struct AdapterSnapshot
{
    unsigned index = 0;
    std::optional<HwAddress> hardware;
    // Its IPv4 addresses in the kernel's order, the primary address of each subnet first.
    std::vector<Ipv4Interface> addresses;
    // Those of them leased for a limited time (by a DHCP client).
    std::vector<uint32_t> dynamicAddresses;
    // The whole IPv4 routing table: a change needs the other interfaces' default routes too.
    std::vector<Route4> routes;
    // The host's DNS servers: the resolver file holds one list for all interfaces.
    std::vector<uint32_t> nameservers;
};

// The interface of that name from the interface list, the routing table and the resolver file
// of the settings; nullopt when the interface list cannot be read or has no such interface.
std::optional<AdapterSnapshot> ReadAdapter(const std::string& name,
                                           const NicHostSettings& settings);

// The gateway (host byte order) of the device's first default route that has one.
std::optional<uint32_t> DefaultGateway(const std::vector<Route4>& routes,
                                       const std::string& device);

// The interfaces an operator can choose in the interface folder (/sys/class/net): Ethernet-type
// links (wired and wireless) that sit on a device of their own, leaving out loopback, bridges,
// tunnels and other virtual links; in the order of their interface index.
std::vector<std::string> SelectableAdapterNames(const std::string& interfaceFolder);

} // namespace zr
