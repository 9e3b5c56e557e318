/*
 * Parses and checks IPv4 addresses, netmasks, interface names and DNS servers given as text.
 * Addresses are held as 32-bit numbers with the first octet in the top byte, so that masks and
 * shifts apply directly. The dotted parser is the base for the netmask, static address and DNS
 * server checks. A refused name, static address or DNS server is explained in words, with the
 * offending text made printable first; logging is left to the caller.
 */
#include "NicArguments.h"

#include <bit>

namespace zr {
namespace {

// Unlike std::isdigit, this ignores the locale and is well defined for negative char values.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// 0/8 ("this network"), loopback, multicast and the reserved class E with the broadcast address.
bool IsOutsideUnicast(uint32_t address, bool loopbackAllowed)
{
    const uint32_t first = address >> 24;
    return first == 0 || (first == 127 && !loopbackAllowed) || first >= 224;
}

// In subnets that have them (prefix 30 or shorter), the network and broadcast addresses.
bool IsSubnetEdge(uint32_t address, int prefix)
{
    const uint32_t host = address & ~NetmaskOfPrefix(prefix);
    return prefix <= 30 && (host == 0 || host == ~NetmaskOfPrefix(prefix));
}

std::optional<int> ParseNetmask(std::string_view text)
{
    // One or two digits without a leading zero are a prefix length: "24" gives 24 and "33" is
    // refused. "0" and "08" fall through to the dotted parser, which refuses them.
    if (text.size() >= 1 && text.size() <= 2 && IsDigit(text[0]) &&
        (text.size() == 1 || IsDigit(text[1])) && text[0] != '0') {
        const int prefix = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + text[1] - '0';
        return prefix <= 32 ? std::optional<int>(prefix) : std::nullopt;
    }
    const auto prefix = ParseDottedNetmask(text);
    return prefix && *prefix > 0 ? prefix : std::nullopt;
}

std::string Quoted(std::string_view text)
{
    return "\"" + Printable(text) + "\"";
}

} // namespace

std::optional<uint32_t> ParseDottedIpv4(std::string_view text)
{
    uint32_t address = 0;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.') {
                return std::nullopt;
            }
            ++pos;
        }
        const size_t start = pos;
        unsigned value = 0;
        // Stopping after three digits keeps value at 999 or less, so it cannot overflow. A fourth
        // digit is then met where a dot or the end of the text must be, and the text is refused.
        while (pos < text.size() && IsDigit(text[pos]) && pos - start < 3) {
            value = value * 10 + static_cast<unsigned>(text[pos] - '0');
            ++pos;
        }
        const size_t digits = pos - start;
        // Leading zeros are refused because some programs read 010 as octal 8; a lone 0 is fine.
        if (digits == 0 || value > 255 || (digits > 1 && text[start] == '0')) {
            return std::nullopt;
        }
        address = (address << 8) | value;
    }
    return pos == text.size() ? std::optional<uint32_t>(address) : std::nullopt;
}

std::string DottedIpv4(uint32_t address)
{
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

std::optional<int> ParseDottedNetmask(std::string_view text)
{
    const auto mask = ParseDottedIpv4(text);
    if (!mask) {
        return std::nullopt;
    }
    const int prefix = std::countl_one(*mask);
    return NetmaskOfPrefix(prefix) == *mask ? std::optional<int>(prefix) : std::nullopt;
}

uint32_t NetmaskOfPrefix(int prefix)
{
    // The ends are handled apart because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. For 24, the shift leaves 0xFF and the inversion gives 0xFFFFFF00.
    return prefix <= 0 ? 0u : prefix >= 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> prefix);
}

std::string InterfaceNameProblem(std::string_view name)
{
    // Linux keeps interface names in 16 bytes including the closing NUL.
    if (name.empty() || name.size() > 15) {
        return "the interface name " + Quoted(name) + " is not 1 to 15 bytes long";
    }
    for (const char c : name) {
        // Bytes from 0x80 up are refused whether char is signed (below the blank) or unsigned
        // (above '~').
        if (c <= ' ' || c > '~' || c == '/' || c == ':') {
            return "the interface name " + Quoted(name) +
                   " holds a blank, '/', ':' or a byte that is not printable ASCII";
        }
    }
    if (name.front() == '-' || name == "." || name == "..") {
        return "the interface name " + Quoted(name) + " could be read as an option or a folder";
    }
    return {};
}

// The chain reports the first problem found, and its order matters: the later branches dereference
// local and prefix, which the first two have shown to be set. problem is written only on refusal.
std::optional<StaticIpv4> CheckStaticIpv4(std::string_view address, std::string_view netmask,
                                          std::string_view gateway, std::string& problem)
{
    const auto local = ParseDottedIpv4(address);
    const auto prefix = ParseNetmask(netmask);
    if (!local) {
        problem = "the address " + Quoted(address) + " is not a dotted IPv4 address";
    } else if (!prefix) {
        problem = "the netmask " + Quoted(netmask) +
                  " is neither a contiguous dotted netmask nor a prefix length of 1 to 32";
    } else if (IsOutsideUnicast(*local, false) || IsSubnetEdge(*local, *prefix)) {
        problem = "the address " + Quoted(address) + " cannot be given to a host in /" +
                  std::to_string(*prefix);
    } else if (gateway.empty()) {
        return StaticIpv4{{*local, *prefix}, std::nullopt};
    } else if (const auto router = ParseDottedIpv4(gateway); !router) {
        problem = "the gateway " + Quoted(gateway) + " is not a dotted IPv4 address";
    } else if (((*router ^ *local) & NetmaskOfPrefix(*prefix)) != 0 || *router == *local ||
               IsOutsideUnicast(*router, false) || IsSubnetEdge(*router, *prefix)) {
        problem = "the gateway " + Quoted(gateway) + " is not another host of the subnet " +
                  DottedIpv4(*local & NetmaskOfPrefix(*prefix)) + "/" + std::to_string(*prefix);
    } else {
        return StaticIpv4{{*local, *prefix}, *router};
    }
    return std::nullopt;
}

std::optional<uint32_t> CheckDnsServer(std::string_view server, std::string& problem)
{
    const auto address = ParseDottedIpv4(server);
    // Loopback is allowed here, unlike for an interface address, because a local resolver may
    // listen on an address such as 127.0.0.53.
    if (!address || IsOutsideUnicast(*address, true)) {
        problem = "the DNS server " + Quoted(server) + " is not a dotted unicast IPv4 address";
        return std::nullopt;
    }
    return address;
}

std::string Printable(std::string_view text)
{
    constexpr size_t kLimit = 64;
    std::string shown;
    for (const char c : text.substr(0, kLimit)) {
        shown.push_back(c >= ' ' && c <= '~' ? c : '?');
    }
    if (text.size() > kLimit) {
        shown += "...";
    }
    return shown;
}

} // namespace zr
