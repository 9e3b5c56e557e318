/*
 * Checks a typed password against one of two entries of an ini file, falling back to a built-in
 * default, and turns a plain stored value into its hash along the way.
 */
#include "shell/accounts/Credentials.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "shell/accounts/PasswordHash.h"

namespace Credentials {
namespace {

struct SecretEntry
{
    const char* key;
    const char* defaultValue;
};

SecretEntry EntryOf(Secret secret)
{
    switch (secret) {
    case Secret::Service:
        return {"ServicePassword", "service"};
    case Secret::Administrator:
        break;
    }
    // Stands after the switch so that every path returns an entry; Administrator gets here by its
    // break.
    return {"AdminPassword", "admin"};
}

const QString kSection = QStringLiteral("Credentials");

} // namespace

bool Verify(const QString& credentialsPath, Secret secret, const QString& typed)
{
    const SecretEntry entry = EntryOf(secret);
    const QString key = QLatin1String(entry.key);
    QString stored = ProfileIni::GetString(credentialsPath, kSection, key);
    if (stored.isEmpty()) {
        stored = QLatin1String(entry.defaultValue);
    }
    const bool match = PasswordHash::Verify(stored, typed);
    // The rewrite does not depend on match. If hashing fails, the file keeps its value and the
    // next check tries again.
    if (!PasswordHash::IsHashForm(stored)) {
        const QString hash = PasswordHash::Hash(stored);
        if (!hash.isEmpty()) {
            // Access is narrowed before the hash is written.
            ProfileIni::KeepOwnerOnly(credentialsPath);
            ProfileIni::WriteString(credentialsPath, kSection, key, hash);
        }
    }
    return match;
}

QString DefaultPath()
{
    return ProgramFolder::FilePath(QStringLiteral("Config/Credentials.ini"));
}

} // namespace Credentials
