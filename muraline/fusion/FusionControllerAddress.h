#pragma once

#include <QString>

#include <optional>

// The address and port of a fusion controller as the operator types them. Only a whole dotted
// IPv4 address is taken: four decimal parts of 0 to 255, nothing before, between or after them.
// A shorter or wider text is refused, never read as some other address.
namespace FusionControllerAddress {

// The address in plain dotted decimal ("010.1.1.7" gives "10.1.1.7"); none for any other text.
std::optional<QString> Address(const QString& text);
// A port of 1 to 65535 in decimal digits only; none for any other text.
std::optional<int> Port(const QString& text);

} // namespace FusionControllerAddress
