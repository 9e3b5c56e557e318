#pragma once

#include "NicArguments.h"
#include "ProcTables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The argument vectors of the ip and nmcli calls behind each interface change, built from values
// that NicArguments checked: every value is one argument of its own, so none can add another.
namespace zr {

using CommandLine = std::vector<std::string>;

// The metric for the device's default route: that of its present default route, or else one
// above every other interface's default route, so that a gateway set here neither replaces nor
// outranks the route the host already uses; 0 when there is no default route at all.
unsigned DefaultRouteMetric(const std::vector<Route4>& routes, const std::string& device);

// The ip calls that leave the device with exactly the wanted static setting, in this order: its
// default routes that the setting drops are removed while they still exist; the other present
// addresses are removed, last first, so that a secondary address goes before the primary one it
// depends on; the wanted address is set for good (added, or kept with no lease time); and the
// default route through the gateway, if any, is set with DefaultRouteMetric.
std::vector<CommandLine> StaticIpv4Commands(const std::string& ip, const std::string& device,
                                            const StaticIpv4& wanted,
                                            const std::vector<Ipv4Interface>& present,
                                            const std::vector<Route4>& routes);

// The query of the active NetworkManager connections with their devices, and the profile UUID
// of the device in its answer ("UUID:device" lines); nullopt when the device has none or the
// answer is malformed.
CommandLine ActiveProfilesQuery(const std::string& nmcli);
std::optional<std::string> ProfileOfDevice(std::string_view answer, std::string_view device);

// Changes of the device's profile, each followed by a reapply of the profile to the device.
std::vector<CommandLine> DhcpAddressCommands(const std::string& nmcli, const std::string& uuid,
                                             const std::string& device);
std::vector<CommandLine> DhcpDnsCommands(const std::string& nmcli, const std::string& uuid,
                                         const std::string& device);
std::vector<CommandLine> StaticDnsCommands(const std::string& nmcli, const std::string& uuid,
                                           const std::string& device,
                                           const std::vector<uint32_t>& servers);

// The query of how the profile gets its DNS servers, and whether its answer (the method, the
// ignore-auto-dns flag and the static servers, one a line) means that they come from DHCP only.
CommandLine DnsSourceQuery(const std::string& nmcli, const std::string& uuid);
bool DnsComesFromDhcp(std::string_view answer);

} // namespace zr
