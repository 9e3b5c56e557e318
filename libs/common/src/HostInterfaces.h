#pragma once

#include "ProcTables.h"

#include <netinet/in.h>

#include <optional>
#include <string>
#include <vector>

namespace zr {

// What getifaddrs tells of the host's interfaces.
struct HostInterface
{
    std::string name;
    unsigned flags = 0;
    std::vector<in_addr> addresses;
    std::vector<in_addr> broadcasts;
    std::optional<HwAddress> hardware;
};

// False when the interface list cannot be read.
bool ReadHostInterfaces(std::vector<HostInterface>& interfaces);

} // namespace zr
