#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zr {

// The IPv4 addresses (host byte order) that the interface with this index holds for a limited
// time, as a DHCP client leases them, from the kernel's address table; the addresses set for good
// are not listed. nullopt when the table cannot be read.
std::optional<std::vector<uint32_t>> ReadDynamicAddresses4(unsigned interfaceIndex);

} // namespace zr
