#include "link/transport/Ipv4Address.h"

#include <arpa/inet.h>

namespace Ipv4Address {

std::optional<std::uint32_t> Parse(const QString& text)
{
    // inet_pton takes only the strict dotted form, unlike inet_aton's shorthand and octal parts.
    in_addr address{};
    if (inet_pton(AF_INET, text.toLatin1().constData(), &address) != 1) {
        return std::nullopt;
    }
    return ntohl(address.s_addr);
}

std::optional<std::array<std::uint8_t, 4>> Octets(const QString& text)
{
    const std::optional<std::uint32_t> value = Parse(text);
    if (!value) {
        return std::nullopt;
    }
    return std::array<std::uint8_t, 4>{
        static_cast<std::uint8_t>(*value >> 24), static_cast<std::uint8_t>(*value >> 16),
        static_cast<std::uint8_t>(*value >> 8), static_cast<std::uint8_t>(*value)};
}

} // namespace Ipv4Address
