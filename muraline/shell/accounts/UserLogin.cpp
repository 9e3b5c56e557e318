#include "shell/accounts/UserLogin.h"

#include "shell/accounts/Credentials.h"
#include "shell/accounts/PasswordHash.h"

#include <algorithm>

namespace UserLogin {

QStringList Choices(const UserConfig& users)
{
    const int count = users.Count();
    if (count == 0) {
        return {kAdminName};
    }
    QStringList names;
    for (int n = 1; n <= count; ++n) {
        names << users.Account(n, kAdminName).name;
    }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

std::optional<int> Check(UserConfig& users, const QString& credentialsPath, const QString& name,
                         const QString& typed)
{
    if (users.Count() == 0) {
        if (Credentials::Verify(credentialsPath, Credentials::Secret::Administrator, typed)) {
            return kUserTypeAdministrator;
        }
        return std::nullopt;
    }
    const UserAccount account = users.AccountNamed(name);
    if (!PasswordHash::Verify(account.password, typed)) {
        return std::nullopt;
    }
    users.WriteLoggedInType(account.type);
    if (!PasswordHash::IsHashForm(account.password)) {
        users.UpgradePlainPasswords();
    }
    return account.type;
}

} // namespace UserLogin
