#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Dotted-decimal IPv4 texts as the connection settings hold them.
namespace Ipv4Address {

// Exactly four decimal parts of 0 to 255 joined by dots ("192.0.2.20"), as a host-order value;
// nothing for any other text (a name, a fifth part, a sign, a blank).
std::optional<std::uint32_t> Parse(const QString& text);

// The four bytes of a dotted text in text order; nothing when it is not one.
std::optional<std::array<std::uint8_t, 4>> Octets(const QString& text);

} // namespace Ipv4Address
