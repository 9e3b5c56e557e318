#pragma once

#include "shell/accounts/UserConfig.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the login decides, apart from its dialog.
namespace UserLogin {

// The name offered while no account exists.
inline const QString kAdminName = QStringLiteral("ADMIN");

// The names of the listed accounts (UserConfig::Listed), sorted without regard to case; "ADMIN"
// alone when none is listed.
QStringList Choices(const UserConfig& users);

// The rights level of a successful login, or nothing when the password does not match.
// With listed accounts the password of the name's section counts (a name without one matches
// nothing), the level is recorded as [UserType] Type and a plain stored password is replaced by
// its hash; with none listed the administrator credential counts and the level is administrator.
std::optional<int> Check(UserConfig& users, const QString& credentialsPath, const QString& name,
                         const QString& typed);

} // namespace UserLogin
