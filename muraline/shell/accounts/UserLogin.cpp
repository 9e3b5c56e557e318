/*
 * Decides which names the login offers and whether a password fits. Both functions depend on
 * UserConfig::Listed: while it is empty, the administrator credential takes the place of the
 * accounts.
 */
#include "shell/accounts/UserLogin.h"

#include "shell/accounts/Credentials.h"
#include "shell/accounts/PasswordHash.h"

#include <algorithm>

namespace UserLogin {

QStringList Choices(const UserConfig& users)
{
    const std::vector<int> listed = users.Listed();
    if (listed.empty()) {
        return {kAdminName};
    }
    QStringList names;
    for (const int n : listed) {
        names << users.Account(n).name;
    }
    // The stable sort keeps names that differ only in case in their file order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

std::optional<int> Check(UserConfig& users, const QString& credentialsPath, const QString& name,
                         const QString& typed)
{
    // In this branch name is not looked at, and no login type is recorded.
    if (users.Listed().empty()) {
        if (Credentials::Verify(credentialsPath, Credentials::Secret::Administrator, typed)) {
            return kUserTypeAdministrator;
        }
        return std::nullopt;
    }
    // A name without its section has no password to compare; it never logs in, not even with
    // an empty one.
    const std::optional<UserAccount> account = users.AccountNamed(name);
    if (!account || !PasswordHash::Verify(account->password, typed)) {
        return std::nullopt;
    }
    // The result is ignored, so a failed write does not turn a correct password away.
    users.WriteLoggedInType(account->type);
    if (!PasswordHash::IsHashForm(account->password)) {
        // One login with a plain stored password converts those of all listed accounts, not just
        // its own.
        users.UpgradePlainPasswords();
    }
    return account->type;
}

} // namespace UserLogin
