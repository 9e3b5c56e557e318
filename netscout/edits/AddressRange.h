#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Consecutive device addresses for the batch dialog. An address is followed by the next one whose
// last octet is 1 to 254: after .254 comes .1 of the next third octet, and the octets carry as
// numbers do, so no octet ever passes 255.
namespace AddressRange {

// A dotted address of four numbers 0 to 255, host order.
std::optional<std::uint32_t> parse(const QString& text);
QString format(std::uint32_t address);
std::uint32_t next(std::uint32_t address);

// The address after text, or empty text unless text has at least four dot-separated parts (a
// part that is no number counts 0; parts after the fourth are ignored).
QString nextAddress(const QString& text);

// What the end field shows: the start advanced once per device, that is the address after the
// last one assigned; empty text unless start has exactly four parts.
QString endAddress(const QString& start, int devices);

// Whether the addresses of that many devices from start all lie in start's subnet, none of them
// the subnet's own address or its broadcast address.
bool fitsSubnet(std::uint32_t start, int devices, std::uint32_t mask);

} // namespace AddressRange
