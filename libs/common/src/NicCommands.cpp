/*
 * Turns checked network settings into argument lists for ip and nmcli and interprets nmcli's
 * answers; nothing is run here. A static address becomes a series of ip calls worked out from the
 * routes and addresses already present, while DHCP and DNS changes go through ProfileChange. Those
 * need a profile UUID, which ProfileOfDevice extracts from the output of ActiveProfilesQuery. No
 * state is kept, so the caller must pass current tables and run the returned commands in order.
 */
#include "NicCommands.h"

#include <algorithm>
#include <climits>

namespace zr {
namespace {

// The mask is tested as well as the destination, since a route to 0/8 has destination 0 too but
// covers only part of the addresses.
bool IsDefaultRoute(const Route4& route)
{
    return route.destination == 0 && route.mask == 0 && (route.flags & kRouteUp) != 0;
}

std::string WithPrefix(const Ipv4Interface& entry)
{
    return DottedIpv4(entry.address) + "/" + std::to_string(entry.prefix);
}

// Takes the 8-4-4-4-12 form with hex digits of either case, so that a stray line of output is not
// used as a profile id.
bool IsProfileUuid(std::string_view text)
{
    if (text.size() != 36) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex) {
            return false;
        }
    }
    return true;
}

// The views point into text, which must outlive them. Empty lines are kept, but a final newline
// adds none: "auto\nno\n" gives two lines, "auto\nno\n\n" three.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

// The modify changes the stored profile and the reapply brings it to the device, so the order of
// the two matters.
std::vector<CommandLine> ProfileChange(const std::string& nmcli, const std::string& uuid,
                                       const std::string& device, CommandLine settings)
{
    CommandLine modify = {nmcli, "connection", "modify", "uuid", uuid};
    modify.insert(modify.end(), settings.begin(), settings.end());
    return {modify, {nmcli, "device", "reapply", device}};
}

} // namespace

unsigned DefaultRouteMetric(const std::vector<Route4>& routes, const std::string& device)
{
    std::optional<unsigned> own;
    std::vector<unsigned> others;
    for (const Route4& route : routes) {
        if (IsDefaultRoute(route) && route.device == device) {
            // UINT_MAX stands in until a route is found, so the first metric is taken as it is and
            // the lowest one stays.
            own = std::min(own.value_or(UINT_MAX), route.metric);
        } else if (IsDefaultRoute(route)) {
            others.push_back(route.metric);
        }
    }
    if (own || others.empty()) {
        return own.value_or(0);
    }
    const unsigned highest = *std::max_element(others.begin(), others.end());
    if (highest < UINT_MAX) {
        // Other routes at 100 and 600 give 601; a larger metric makes a route less preferred.
        return highest + 1;
    }
    // Above the highest possible metric there is no room: the highest one that is free.
    unsigned metric = UINT_MAX;
    // With 4294967295 and 4294967294 taken, the search ends at 4294967293.
    while (std::find(others.begin(), others.end(), metric) != others.end()) {
        --metric;
    }
    return metric;
}

std::vector<CommandLine> StaticIpv4Commands(const std::string& ip, const std::string& device,
                                            const StaticIpv4& wanted,
                                            const std::vector<Ipv4Interface>& present,
                                            const std::vector<Route4>& routes)
{
    const unsigned metric = DefaultRouteMetric(routes, device);
    std::vector<CommandLine> commands;
    for (const Route4& route : routes) {
        // With a gateway wanted, the route at the chosen metric is left for the replace at the
        // end: of own routes at 100 and 200 only 200 is deleted. Without a gateway both go.
        if (route.device == device && IsDefaultRoute(route) &&
            (!wanted.gateway || route.metric != metric)) {
            commands.push_back({ip, "-4", "route", "del", "default", "dev", device, "metric",
                                std::to_string(route.metric)});
        }
    }
    for (auto entry = present.rbegin(); entry != present.rend(); ++entry) {
        // Equality covers the prefix, so the same address under /16 is removed when /24 is wanted.
        if (*entry != wanted.local) {
            commands.push_back({ip, "-4", "address", "del", WithPrefix(*entry), "dev", device});
        }
    }
    // Replace works whether or not the loop above kept the address, and "broadcast +" lets ip
    // derive the broadcast address from the prefix.
    commands.push_back({ip, "-4", "address", "replace", WithPrefix(wanted.local), "broadcast", "+",
                        "valid_lft", "forever", "preferred_lft", "forever", "dev", device});
    if (wanted.gateway) {
        commands.push_back({ip, "-4", "route", "replace", "default", "via",
                            DottedIpv4(*wanted.gateway), "dev", device, "metric",
                            std::to_string(metric)});
    }
    return commands;
}

CommandLine ActiveProfilesQuery(const std::string& nmcli)
{
    return {nmcli,         "--escape",   "no",   "--get-values",
            "UUID,DEVICE", "connection", "show", "--active"};
}

std::optional<std::string> ProfileOfDevice(std::string_view answer, std::string_view device)
{
    for (std::string_view line : Lines(answer)) {
        // Values come unescaped, so the first colon ends the UUID, which has none of its own, and
        // the whole rest must equal the device name.
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && line.substr(colon + 1) == device &&
            IsProfileUuid(line.substr(0, colon))) {
            return std::string(line.substr(0, colon));
        }
    }
    return std::nullopt;
}

std::vector<CommandLine> DhcpAddressCommands(const std::string& nmcli, const std::string& uuid,
                                             const std::string& device)
{
    return ProfileChange(nmcli, uuid, device,
                         {"ipv4.method", "auto", "ipv4.addresses", "", "ipv4.gateway", ""});
}

std::vector<CommandLine> DhcpDnsCommands(const std::string& nmcli, const std::string& uuid,
                                         const std::string& device)
{
    return ProfileChange(nmcli, uuid, device, {"ipv4.ignore-auto-dns", "no", "ipv4.dns", ""});
}

std::vector<CommandLine> StaticDnsCommands(const std::string& nmcli, const std::string& uuid,
                                           const std::string& device,
                                           const std::vector<uint32_t>& servers)
{
    std::string list;
    for (const uint32_t server : servers) {
        list += (list.empty() ? "" : ",") + DottedIpv4(server);
    }
    return ProfileChange(nmcli, uuid, device, {"ipv4.ignore-auto-dns", "yes", "ipv4.dns", list});
}

CommandLine DnsSourceQuery(const std::string& nmcli, const std::string& uuid)
{
    return {nmcli,
            "--escape",
            "no",
            "--get-values",
            "ipv4.method,ipv4.ignore-auto-dns,ipv4.dns",
            "connection",
            "show",
            "uuid",
            uuid};
}

bool DnsComesFromDhcp(std::string_view answer)
{
    const auto lines = Lines(answer);
    // A missing third line and an empty one both count as no static servers; an answer of fewer
    // than two lines gives false.
    return lines.size() >= 2 && lines[0] == "auto" && lines[1] == "no" &&
           (lines.size() < 3 || lines[2].empty());
}

} // namespace zr
