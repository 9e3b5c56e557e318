/*
 * Finds the hardware address that belongs to an IPv4 address. Probe parses the text, turns away
 * addresses without a neighbour, then tries the host's own interfaces, the kernel's ARP table and,
 * on a directly attached network, an ARP resolution that it provokes and polls for. The two IPv4
 * exports differ in text encoding: the wide one converts to UTF-8 first, and each formats the
 * result in its own character type. Failure comes back as null.
 */
#include "CommonLog.h"
#include "ExportGuard.h"
#include "HostInterfaces.h"
#include "ProcTables.h"
#include "ReturnedText.h"
#include "UniqueFd.h"
#include "Utf.h"
#include "ZR_Probe.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

namespace {

using zr::LogCommon;

constexpr uint16_t kDiscardPort = 9;
// Twenty polls 50 ms apart: Probe holds its caller for about one second when the host does not
// answer.
constexpr int kArpPolls = 20;
constexpr std::chrono::milliseconds kArpPollInterval{50};

std::optional<zr::HwAddress> FromNeighbourTable(in_addr address)
{
    std::string table;
    if (!zr::ReadSmallFile("/proc/net/arp", table)) {
        return std::nullopt;
    }
    return zr::FindCompleteArpEntry(table, address);
}

// Addresses that have no neighbour to ask: loopback, unspecified, multicast and broadcast.
bool HasNoNeighbour(in_addr address, const std::vector<zr::HostInterface>& interfaces)
{
    const uint32_t host = ntohl(address.s_addr);
    if (host >> 24 == 127 || host == 0 || host >> 28 == 0xE || host == 0xFFFFFFFFu) {
        return true;
    }
    for (const zr::HostInterface& entry : interfaces) {
        for (const in_addr& broadcast : entry.broadcasts) {
            // Both sides are in network byte order, so they compare without conversion.
            if (broadcast.s_addr == address.s_addr) {
                return true;
            }
        }
    }
    return false;
}

// The kernel resolves a neighbour when it has something to send to it: an empty datagram to the
// discard port, which any host drops.
void ProvokeResolution(in_addr address)
{
    const zr::UniqueFd fd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) {
        return;
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr = address;
    peer.sin_port = htons(kDiscardPort);
    // The result is ignored: a datagram that could not be sent shows as polls that find nothing.
    sendto(fd.Get(), "", 0, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
}

std::optional<zr::HwAddress> Probe(const char* text)
{
    in_addr address{};
    if (text == nullptr || inet_pton(AF_INET, text, &address) != 1) {
        LogCommon(ZR_LOG_WARNING, "hardware address probe: not an IPv4 address (%s)",
                  text != nullptr ? text : "(null)");
        return std::nullopt;
    }
    std::vector<zr::HostInterface> interfaces;
    if (!zr::ReadHostInterfaces(interfaces)) {
        LogCommon(ZR_LOG_WARNING, "hardware address probe: unable to read the interfaces");
        return std::nullopt;
    }
    if (HasNoNeighbour(address, interfaces)) {
        LogCommon(ZR_LOG_WARNING, "hardware address probe: %s has no hardware address", text);
        return std::nullopt;
    }
    // The kernel keeps no ARP entry for the host's own addresses, so these are answered from the
    // interface list before the table is read.
    for (const zr::HostInterface& entry : interfaces) {
        for (const in_addr& own : entry.addresses) {
            if (own.s_addr == address.s_addr) {
                if (!entry.hardware || (entry.flags & IFF_LOOPBACK) != 0) {
                    LogCommon(ZR_LOG_WARNING, "hardware address probe: %s has no hardware address",
                              text);
                }
                return (entry.flags & IFF_LOOPBACK) != 0 ? std::nullopt : entry.hardware;
            }
        }
    }
    // A complete entry answers at once, without a datagram.
    if (auto known = FromNeighbourTable(address)) {
        return known;
    }
    std::string routeTable;
    const auto route = zr::ReadSmallFile("/proc/net/route", routeTable)
                           ? zr::BestRoute4(zr::ParseRoutes4(routeTable), address)
                           : std::nullopt;
    // Behind a gateway the kernel would resolve the router and not the address asked for, so only
    // a direct route goes on.
    if (!route || (route->flags & zr::kRouteGateway) != 0) {
        LogCommon(ZR_LOG_WARNING,
                  "hardware address probe: %s is not on a directly attached network", text);
        return std::nullopt;
    }
    ProvokeResolution(address);
    for (int poll = 0; poll < kArpPolls; ++poll) {
        std::this_thread::sleep_for(kArpPollInterval);
        if (auto resolved = FromNeighbourTable(address)) {
            return resolved;
        }
    }
    LogCommon(ZR_LOG_NOTICE, "hardware address probe: no ARP answer from %s", text);
    return std::nullopt;
}

} // namespace

extern "C" {

char* ZR_NetProbeHwAddrByIPv4(const char* address)
{
    return zr::Guarded("ZR_NetProbeHwAddrByIPv4", static_cast<char*>(nullptr), [&]() -> char* {
        const auto hardware = Probe(address);
        return hardware ? zr::NewText(zr::FormatHwAddress(*hardware)) : nullptr;
    });
}

char16_t* ZR_NetProbeHwAddrByIPv4W(const char16_t* address)
{
    return zr::Guarded(
        "ZR_NetProbeHwAddrByIPv4W", static_cast<char16_t*>(nullptr), [&]() -> char16_t* {
            constexpr size_t kMaxAddressLength = 15;
            std::string narrow;
            const std::u16string_view wide = zr::Utf16View(address);
            if (address == nullptr || wide.size() > kMaxAddressLength ||
                !zr::Utf16ToUtf8(wide, narrow)) {
                LogCommon(ZR_LOG_WARNING, "hardware address probe: not an IPv4 address");
                return nullptr;
            }
            const auto hardware = Probe(narrow.c_str());
            return hardware ? zr::NewUtf16Text(zr::FormatHwAddress(*hardware)) : nullptr;
        });
}

char* ZR_NetProbeHwAddrByIPv6(const char*)
{
    return nullptr;
}

} // extern "C"
