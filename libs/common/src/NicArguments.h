#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Checks of every value that a caller hands to an interface change, before anything is run. The
// addresses are IPv4 in host byte order.
namespace zr {

// An address of an interface with its prefix length.
struct Ipv4Interface
{
    uint32_t address = 0;
    int prefix = 0;

    bool operator==(const Ipv4Interface&) const = default;
};

// Exactly four decimal parts of 0-255, without signs, blanks or leading zeros (a leading zero
// reads as octal to some parsers, so "010.0.0.1" is refused rather than guessed).
std::optional<uint32_t> ParseDottedIpv4(std::string_view text);
std::string DottedIpv4(uint32_t address);

// A dotted netmask whose ones are contiguous ("255.255.255.0"): its prefix length 0-32.
std::optional<int> ParseDottedNetmask(std::string_view text);
uint32_t NetmaskOfPrefix(int prefix);

// Why the text cannot be handed to ip as an interface name, or empty when it can: 1-15 bytes of
// printable ASCII, without blanks, '/' or ':', not starting with '-', and not "." or "..".
std::string InterfaceNameProblem(std::string_view name);

// A static IPv4 setting that passed CheckStaticIpv4.
struct StaticIpv4
{
    Ipv4Interface local;
    std::optional<uint32_t> gateway;
};

// The setting, or nullopt with the reason in problem. The address is a unicast host address
// (not in 0/8, 127/8 or 224/3, nor the network or broadcast address of its subnet); the netmask
// is dotted or a prefix length of 1-32; the gateway, when not empty, is such a host address
// inside the subnet and differs from the address.
std::optional<StaticIpv4> CheckStaticIpv4(std::string_view address, std::string_view netmask,
                                          std::string_view gateway, std::string& problem);

// A DNS server: any unicast address outside 0/8 and 224/3 (a loopback resolver is allowed).
std::optional<uint32_t> CheckDnsServer(std::string_view server, std::string& problem);

// Caller text as it may appear in a log line: at most 64 bytes, every byte that is not printable
// ASCII shown as '?', so that a text cannot forge lines of its own.
std::string Printable(std::string_view text);

} // namespace zr
