/*
 * Builds netsh command lines as text and runs nothing. Each builder quotes the adapter name,
 * checks the addresses it was given and joins the pieces only when every check passed, so the
 * result is a whole line or nullopt. Addresses go in unquoted and exactly as the caller wrote
 * them, which works because the parsers accept nothing but digits and dots.
 */
#include "NetshLines.h"

#include "NicArguments.h"

#include <algorithm>

namespace zr {
namespace {

// The quoted name, or nullopt when it could end the quote or the line.
std::optional<std::string> QuotedName(std::string_view name)
{
    const bool unsafe = std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would compare below
        // 0x20; the cast keeps names with accented letters acceptable.
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 0x20 || byte == 0x7F;
    });
    if (name.empty() || unsafe) {
        return std::nullopt;
    }
    return "\"" + std::string(name) + "\"";
}

bool AllDotted(std::initializer_list<std::string_view> values)
{
    return std::all_of(values.begin(), values.end(),
                       [](std::string_view value) { return ParseDottedIpv4(value).has_value(); });
}

} // namespace

std::optional<std::string> NetshStaticAddressLine(std::string_view name, std::string_view address,
                                                  std::string_view mask,
                                                  std::optional<std::string_view> gateway)
{
    const auto quoted = QuotedName(name);
    if (!quoted || !AllDotted({address, gateway.value_or("0.0.0.0")}) ||
        !ParseDottedNetmask(mask)) {
        return std::nullopt;
    }
    return "netsh interface ip set address name=" + *quoted +
           " source=static address=" + std::string(address) + " mask=" + std::string(mask) +
           " gateway=" + std::string(gateway.value_or("none"));
}

std::optional<std::string> NetshStaticDnsLine(std::string_view name, std::string_view server)
{
    const auto quoted = QuotedName(name);
    if (!quoted || !AllDotted({server})) {
        return std::nullopt;
    }
    return "netsh interface ip set dns name=" + *quoted +
           " source=static address=" + std::string(server) + " validate=no";
}

// In netsh, set dns replaces the server list and add dns appends to it, so this line belongs after
// the one from NetshStaticDnsLine.
std::optional<std::string> NetshAddDnsLine(std::string_view name, std::string_view server)
{
    const auto quoted = QuotedName(name);
    if (!quoted || !AllDotted({server})) {
        return std::nullopt;
    }
    return "netsh interface ip add dns name=" + *quoted + " address=" + std::string(server) +
           " validate=no";
}

std::optional<std::string> NetshDhcpAddressLine(std::string_view name)
{
    const auto quoted = QuotedName(name);
    if (!quoted) {
        return std::nullopt;
    }
    return "netsh interface ip set address name=" + *quoted + " source=dhcp";
}

std::optional<std::string> NetshDhcpDnsLine(std::string_view name)
{
    const auto quoted = QuotedName(name);
    if (!quoted) {
        return std::nullopt;
    }
    return "netsh interface ip set dns name=" + *quoted + " source=dhcp validate=no";
}

} // namespace zr
