#pragma once

#include <QString>

// The checks of the batch dialog before any record changes.
namespace BatchValidation {

struct Fields
{
    QString startAddress;
    QString subnetMask;
    QString gatewayAddress;
    int devices = 0;
};

// The messages for the user, one line each ending in LF (translated, context "BatchModifier"),
// or empty text when the fields can be applied: every field given and a whole address, the
// gateway in the start address's subnet, and the addresses of all devices inside that subnet.
QString validate(const Fields& fields);

} // namespace BatchValidation
