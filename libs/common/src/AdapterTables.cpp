/*
 * Gathers what the host knows about one network interface and lists the interfaces an operator can
 * pick. ReadAdapter needs the interface list and the index lookup to succeed; the lease list,
 * routing table and resolver file are best effort, and a failed read counts as empty. The sources
 * are read one after another, so a change made meanwhile can show in one and not in another.
 */
#include "AdapterTables.h"

#include "DynamicAddresses.h"
#include "HostInterfaces.h"
#include "ResolverFile.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <net/if.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <memory>

namespace zr {
namespace {

constexpr size_t kMaxInterfaces = 4096;
constexpr unsigned kEthernetLinkType = 1;

// A small decimal number file of an interface folder ("type", "ifindex").
std::optional<unsigned> ReadNumberFile(const std::string& path)
{
    std::string text;
    if (!ReadSmallFile(path, text, 64)) {
        return std::nullopt;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    unsigned value = 0;
    // The whole remaining text must be the number: "12a", "-1", an empty file or a value too big
    // for unsigned gives nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool IsDefaultRoute(const Route4& route, const std::string& device)
{
    // Zero reads the same in either byte order, so destination and mask need no conversion here.
    return route.device == device && route.destination == 0 && route.mask == 0 &&
           (route.flags & kRouteUp) != 0;
}

} // namespace

std::optional<AdapterSnapshot> ReadAdapter(const std::string& name, const NicHostSettings& settings)
{
    std::vector<HostInterface> interfaces;
    if (!ReadHostInterfaces(interfaces)) {
        return std::nullopt;
    }
    const auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                    [&](const HostInterface& entry) { return entry.name == name; });
    const unsigned index = if_nametoindex(name.c_str());
    if (found == interfaces.end() || index == 0) {
        return std::nullopt;
    }
    AdapterSnapshot snapshot;
    snapshot.index = index;
    snapshot.hardware = found->hardware;
    for (size_t i = 0; i < found->addresses.size(); ++i) {
        const uint32_t mask = i < found->netmasks.size() ? ntohl(found->netmasks[i].s_addr) : 0;
        snapshot.addresses.push_back({ntohl(found->addresses[i].s_addr), std::countl_one(mask)});
    }
    snapshot.dynamicAddresses = ReadDynamicAddresses4(index).value_or(std::vector<uint32_t>());
    std::string routes;
    if (ReadSmallFile(settings.routeTable, routes)) {
        snapshot.routes = ParseRoutes4(routes);
    }
    snapshot.nameservers = ParseNameservers4(ReadResolverFile(settings.resolverFile).value_or(""));
    return snapshot;
}

std::optional<uint32_t> DefaultGateway(const std::vector<Route4>& routes, const std::string& device)
{
    for (const Route4& route : routes) {
        if (IsDefaultRoute(route, device) && (route.flags & kRouteGateway) != 0) {
            return ntohl(route.gateway);
        }
    }
    return std::nullopt;
}

std::vector<std::string> SelectableAdapterNames(const std::string& interfaceFolder)
{
    const auto close = [](DIR* open) {
        closedir(open);
    };
    const std::unique_ptr<DIR, decltype(close)> folder(opendir(interfaceFolder.c_str()), close);
    if (!folder) {
        return {};
    }
    std::vector<std::pair<unsigned, std::string>> found;
    while (const dirent* entry = readdir(folder.get())) {
        const std::string name = entry->d_name;
        const std::string base = interfaceFolder + "/" + name + "/";
        struct stat device = {};
        // The dot entries are ruled out before any file is read. An unreadable type compares
        // unequal to 1 and is skipped too; stat follows links, so the device entry must lead to
        // something that exists.
        if (name == "." || name == ".." || found.size() >= kMaxInterfaces ||
            ReadNumberFile(base + "type") != kEthernetLinkType ||
            stat((base + "device").c_str(), &device) != 0) {
            continue;
        }
        // An interface without a readable index gets the largest unsigned value and so sorts last;
        // equal indexes are ordered by name.
        found.emplace_back(ReadNumberFile(base + "ifindex").value_or(~0u), name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& [index, name] : found) {
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace zr
