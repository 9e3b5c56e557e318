#pragma once

#include <QString>

// The two secrets of the console that are not user accounts, kept as salted hashes in
// "Config/Credentials.ini", section "Credentials":
// - "AdminPassword": accepted by the login while no account exists (default "admin");
// - "ServicePassword": guards the import of device data and the upgrades (default "service").
// An operator changes one by writing the new password there in plain text; the next check
// replaces it by its hash. A missing key counts as its default.
namespace Credentials {

enum class Secret
{
    Administrator,
    Service,
};

// Whether typed matches the secret, without regard to letter case. A plain stored value (or the
// default of a missing key) is written back as its hash.
bool Verify(const QString& credentialsPath, Secret secret, const QString& typed);

// "<data folder>/Config/Credentials.ini".
QString DefaultPath();

} // namespace Credentials
