#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The rules the address dialogs check typed addresses by.
namespace NetAddressRules {

// A dotted IPv4 address taken whole: four decimal parts of 0 to 255 and nothing else (no sign,
// no blank, no fifth part). Anything else gives nothing, so that a half-read text is never used
// as an address.
std::optional<std::uint32_t> ParseIpv4(const QString& text);

// Whether ParseIpv4 takes the text.
bool IsValidIpText(const QString& text);

// Whether the gateway lies in the device address's network as the dialog judges it: the texts
// up to their last "." are equal without regard to case (the first three parts).
bool SameNetwork(const QString& deviceIp, const QString& gateway);

// Whether a port text is a whole decimal number from 1 to 65535.
bool IsValidPortText(const QString& text);

} // namespace NetAddressRules
