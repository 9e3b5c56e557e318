#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Readers of the kernel's text tables. Their contents are outside input: every field is checked,
// and a line that does not parse is skipped.
namespace zr {

using HwAddress = std::array<uint8_t, 6>;

// Reads a whole file of /proc or /sys (which report a size of 0), at most limit bytes.
bool ReadSmallFile(const std::string& path, std::string& out, size_t limit = 4u << 20);

// "XX:XX:XX:XX:XX:XX".
std::string FormatHwAddress(const HwAddress& address);

// /proc/net/arp: the hardware address of a complete entry for the IPv4 address.
std::optional<HwAddress> FindCompleteArpEntry(std::string_view table, in_addr address);

// One line of /proc/net/route; addresses as stored in in_addr (network byte order).
struct Route4
{
    std::string device;
    uint32_t destination = 0;
    uint32_t gateway = 0;
    uint32_t mask = 0;
    unsigned flags = 0;
    unsigned metric = 0;
};
inline constexpr unsigned kRouteUp = 0x1;
inline constexpr unsigned kRouteGateway = 0x2;
inline constexpr unsigned kRouteReject = 0x200;

std::vector<Route4> ParseRoutes4(std::string_view table);

// The usable route for the address with the longest prefix, if any.
std::optional<Route4> BestRoute4(const std::vector<Route4>& routes, in_addr address);

// /proc/net/ipv6_route: devices of the default routes (::/0) that are up and not rejecting.
std::vector<std::string> DefaultRouteDevices6(std::string_view table);

// One line of /proc/mounts, with the octal escapes (\040 for a blank) decoded.
struct MountEntry
{
    std::string source;
    std::string path;
    std::string type;
};

std::vector<MountEntry> ParseMounts(std::string_view table);

} // namespace zr
