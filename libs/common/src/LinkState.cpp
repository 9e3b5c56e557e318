/*
 * Tells whether the host has a usable default route: 1 when an IPv4 or IPv6 default route leads
 * through a non-loopback interface that is up and running, else 0. IPv4 routes are tried first.
 * One readable route table is enough, but the interface list is required.
 */
#include "CommonLog.h"
#include "ExportGuard.h"
#include "HostInterfaces.h"
#include "ProcTables.h"
#include "ZR_Probe.h"

#include <net/if.h>

#include <algorithm>

namespace {

bool IsConnected(const std::vector<zr::HostInterface>& interfaces, const std::string& device)
{
    return std::any_of(interfaces.begin(), interfaces.end(), [&](const zr::HostInterface& entry) {
        constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
        // Both bits must be set: IFF_UP alone says that the interface is enabled, not that it is
        // operational.
        return entry.name == device && (entry.flags & kUp) == kUp &&
               (entry.flags & IFF_LOOPBACK) == 0;
    });
}

int LinkState()
{
    std::vector<zr::HostInterface> interfaces;
    std::string routes4;
    std::string routes6;
    const bool haveRoutes4 = zr::ReadSmallFile("/proc/net/route", routes4);
    const bool haveRoutes6 = zr::ReadSmallFile("/proc/net/ipv6_route", routes6);
    if (!zr::ReadHostInterfaces(interfaces) || (!haveRoutes4 && !haveRoutes6)) {
        zr::LogCommon(ZR_LOG_WARNING, "link state: unable to read the interfaces and routes");
        return 0;
    }
    for (const zr::Route4& route : zr::ParseRoutes4(routes4)) {
        const bool isDefault = route.destination == 0 && route.mask == 0 &&
                               (route.flags & zr::kRouteUp) != 0 &&
                               (route.flags & zr::kRouteReject) == 0;
        if (isDefault && IsConnected(interfaces, route.device)) {
            return 1;
        }
    }
    for (const std::string& device : zr::DefaultRouteDevices6(routes6)) {
        if (IsConnected(interfaces, device)) {
            return 1;
        }
    }
    return 0;
}

} // namespace

extern "C" int ZR_NetProbeLinkState(void)
{
    return zr::Guarded("ZR_NetProbeLinkState", 0, [] { return LinkState(); });
}
