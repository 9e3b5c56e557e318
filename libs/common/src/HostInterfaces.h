#pragma once

#include "ProcTables.h"

#include <netinet/in.h>

#include <optional>
#include <string>
#include <vector>

namespace zr {

// What getifaddrs tells of the host's interfaces, the IPv4 addresses in the kernel's order (the
// primary address of each subnet before its secondaries).
struct HostInterface
{
    std::string name;
    unsigned flags = 0;
    std::vector<in_addr> addresses;
    // The netmask of each address, 0.0.0.0 where the system gave none.
    std::vector<in_addr> netmasks;
    std::vector<in_addr> broadcasts;
    std::optional<HwAddress> hardware;
};

// False when the interface list cannot be read.
bool ReadHostInterfaces(std::vector<HostInterface>& interfaces);

} // namespace zr
