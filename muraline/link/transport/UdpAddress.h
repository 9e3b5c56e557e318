#pragma once

#include <QString>

#include <netinet/in.h>

#include <optional>

// The address and port texts of the connection settings, turned into what a socket takes.
namespace UdpAddress {

// A dotted IPv4 text as it stands, any other text resolved as a host name (its first IPv4
// address). Empty or 0.0.0.0 names no device and gives nothing, as does a name that does not
// resolve.
std::optional<in_addr> ResolveDevice(const QString& text);

// A text beginning with a digit is a decimal port (its leading digits); any other text names a UDP
// service. 0 when the text names no port or a port outside 1 to 65535.
int ResolvePort(const QString& text);

// A local address to bind to: empty means any; otherwise a dotted IPv4 text.
std::optional<in_addr> ParseLocal(const QString& text);

} // namespace UdpAddress
