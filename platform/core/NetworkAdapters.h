#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The IPv4 network adapters of the host, in place of the Windows adapter list.
namespace NetworkAdapters {

struct Adapter
{
    QString name;              // the interface name, which the console shows as the adapter's name
    std::uint32_t address = 0; // host order
    std::uint32_t netmask = 0; // host order
    bool up = false;           // administratively up and the link running
};

// Every interface with an IPv4 address, once each with its first address, in the system's order.
// Empty when the system cannot list them.
std::vector<Adapter> List();

// Whether the host can still reach destination (host order): the kernel has a route to it, and the
// interface that holds the route's source address is up with its link running. Loopback
// destinations count like any other. Asks the kernel only; nothing is sent.
bool HasRouteTo(std::uint32_t destination);

// The address (host order) the kernel sends from to destination, as a link to it uses; 0 without a
// route. Asks the kernel only; nothing is sent.
std::uint32_t SourceAddressTo(std::uint32_t destination);

// "a.b.c.d" of a host-order address.
QString AddressText(std::uint32_t address);

} // namespace NetworkAdapters
