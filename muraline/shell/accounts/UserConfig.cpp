/*
 * Keeps the accounts in an ini file, where numbered UserInfo keys name one section per account.
 * Nothing is cached: each query reads the file again, so a number from Listed or Find holds only
 * until Remove shifts the later ones. Count sets the range of numbers to look at, and Listed
 * narrows it to the entries that lead to a Name. Append, Update and Remove collect their writes in
 * a ProfileIni::Batch and report the result of its Commit.
 */
#include "shell/accounts/UserConfig.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "shell/accounts/PasswordHash.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcAccounts, "muraline.accounts")

const QString kUserNum = QStringLiteral("UserNum");
const QString kUserInfo = QStringLiteral("UserInfo");
const QString kName = QStringLiteral("Name");
const QString kPassword = QStringLiteral("Password");
const QString kType = QStringLiteral("Type");
const QString kWallNum = QStringLiteral("WallNum");

QString UserInfoKey(int n)
{
    return kUserInfo + QString::number(n);
}

// The rights level a Type value stands for. Anything but a whole number from 0 to 2 (a value that
// is missing, empty, out of range or not a number) reads as the least: a damaged file never grants
// rights.
int TypeOf(const QString& text)
{
    bool number = false;
    const int type = text.trimmed().toInt(&number);
    // The number flag is needed because toInt returns 0 on failure, which is the administrator
    // level. So "1" gives 1, while "3", "x" and an empty text give 2.
    return number && type >= kUserTypeAdministrator && type <= kUserTypeUser ? type : kUserTypeUser;
}

} // namespace

UserConfig::UserConfig(QString path) : m_path(std::move(path))
{
    // Every account's password hash is in the file: nobody but its owner reads it.
    ProfileIni::KeepOwnerOnly(m_path);
}

QString UserConfig::DefaultPath()
{
    return ProgramFolder::FilePath(QStringLiteral("Config/UserConfig.ini"));
}

QString UserConfig::SectionFor(const QString& name)
{
    return QStringLiteral("UserInfo-") + name;
}

int UserConfig::Count() const
{
    const int stored =
        std::clamp(ProfileIni::GetInt(m_path, kUserNum, kUserNum, 0), 0, kMaxAccounts);
    // A damaged count (0, negative, no number) must not hide the accounts listed past it, nor
    // let the next account overwrite their entries.
    int highest = 0;
    for (const QString& key : ProfileIni::KeyNames(m_path, kUserInfo)) {
        const QString digits = key.mid(kUserInfo.size());
        bool ok = false;
        const int n = digits.toInt(&ok);
        // Comparing digits with the number written back rejects forms such as "UserInfo03", which
        // UserInfoKey never produces. With UserNum 0 and the keys UserInfo1, UserInfo3 and
        // UserInfo999, highest becomes 3, since 999 is past kMaxAccounts.
        if (ok && n > highest && n <= kMaxAccounts && digits == QString::number(n) &&
            key.startsWith(kUserInfo, Qt::CaseInsensitive)) {
            highest = n;
        }
    }
    return std::max(stored, highest);
}

QString UserConfig::StoredSectionName(int n) const
{
    return ProfileIni::GetString(m_path, kUserInfo, UserInfoKey(n), QString(),
                                 ProfileIni::kMaxPathBuffer);
}

QString UserConfig::NameIn(const QString& section) const
{
    return ProfileIni::GetString(m_path, section, kName, QString(), ProfileIni::kMaxPathBuffer);
}

std::vector<int> UserConfig::Listed() const
{
    const int count = Count();
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n) {
        const QString section = StoredSectionName(n);
        if (!section.isEmpty() && !NameIn(section).isEmpty()) {
            numbers.push_back(n);
        }
    }
    // The raw value is read again because Count() has already clamped and repaired it, which would
    // hide the damage from the comparison.
    const int stored = ProfileIni::GetInt(m_path, kUserNum, kUserNum, 0);
    if (stored != static_cast<int>(numbers.size()) && !m_damageLogged) {
        // The flag is mutable so that this const method can limit the warning to one per object.
        m_damageLogged = true;
        qCWarning(lcAccounts).noquote().nospace()
            << m_path << ": UserNum is " << stored << " but " << numbers.size()
            << " accounts have their entries; the others are skipped";
    }
    return numbers;
}

UserAccount UserConfig::AccountIn(const QString& section) const
{
    UserAccount account;
    account.name = NameIn(section);
    account.password =
        ProfileIni::GetString(m_path, section, kPassword, QString(), ProfileIni::kMaxPathBuffer);
    // Type is read as text so that TypeOf can tell a missing or malformed value from a real 0.
    account.type = TypeOf(ProfileIni::GetString(m_path, section, kType));
    account.wallNumber = ProfileIni::GetInt(m_path, section, kWallNum, 0);
    return account;
}

UserAccount UserConfig::Account(int n) const
{
    return AccountIn(StoredSectionName(n));
}

std::optional<UserAccount> UserConfig::AccountNamed(const QString& name) const
{
    // The section is built from the name directly, without going through the numbered UserInfo
    // keys.
    UserAccount account = AccountIn(SectionFor(name));
    if (account.name.isEmpty()) {
        return std::nullopt;
    }
    // The login names the account by its section, whatever its Name key says.
    account.name = name;
    return account;
}

int UserConfig::Find(const QString& name) const
{
    const int count = Count();
    for (int n = 1; n <= count; ++n) {
        const QString section = StoredSectionName(n);
        if (section.isEmpty()) {
            continue;
        }
        // The first match wins, so of names that differ only in case the lowest number is
        // returned.
        if (NameIn(section).compare(name, Qt::CaseInsensitive) == 0) {
            return n;
        }
    }
    return 0;
}

bool UserConfig::Append(const UserAccount& account, const QString& plainPassword)
{
    // Hashing comes before the first write, so a failure here leaves the file as it was.
    const QString hash = PasswordHash::Hash(plainPassword);
    if (hash.isEmpty()) {
        return false;
    }
    // After a count larger than the accounts, the account goes where it is read: right after
    // the last one, with the count repaired to match.
    const std::vector<int> listed = Listed();
    // Numbers follow the last listed account, not how many there are: with 1 and 3 listed the new
    // one is 4, and the gap at 2 stays. With UserNum 10 but only 1 to 3 listed it is also 4, and
    // UserNum drops to 4.
    const int n = (listed.empty() ? 0 : listed.back()) + 1;
    if (n > kMaxAccounts) {
        return false;
    }
    ProfileIni::Batch batch;
    ProfileIni::WriteInt(m_path, kUserNum, kUserNum, n);
    ProfileIni::WriteString(m_path, kUserInfo, UserInfoKey(n), SectionFor(account.name));
    const QString section = SectionFor(account.name);
    ProfileIni::WriteString(m_path, section, kName, account.name);
    ProfileIni::WriteString(m_path, section, kPassword, hash);
    ProfileIni::WriteInt(m_path, section, kType, account.type);
    ProfileIni::WriteInt(m_path, section, kWallNum, account.wallNumber);
    return batch.Commit();
}

bool UserConfig::Update(int n, const UserAccount& account, const QString& plainPassword)
{
    // The section is looked up only for a number in range; the empty text stands for both kinds of
    // failure.
    const QString section = n >= 1 && n <= Count() ? StoredSectionName(n) : QString();
    if (section.isEmpty()) {
        return false;
    }
    // The stored hash comes from plainPassword alone; account.password is not used.
    const QString hash = PasswordHash::Hash(plainPassword);
    if (hash.isEmpty()) {
        return false;
    }
    ProfileIni::Batch batch;
    ProfileIni::WriteString(m_path, section, kName, account.name);
    ProfileIni::WriteString(m_path, section, kPassword, hash);
    ProfileIni::WriteInt(m_path, section, kType, account.type);
    ProfileIni::WriteInt(m_path, section, kWallNum, account.wallNumber);
    return batch.Commit();
}

bool UserConfig::Remove(int n)
{
    const int count = Count();
    if (n < 1 || n > count) {
        return false;
    }
    // Read before the loop, which overwrites key n with the next account's section.
    const QString removedSection = StoredSectionName(n);
    ProfileIni::Batch batch;
    // Going upwards, each key is read before the following step overwrites it. Removing 2 of 4
    // moves the section of 3 to UserInfo2 and that of 4 to UserInfo3; then UserInfo4 is deleted
    // and UserNum becomes 3. Only the keys move, the sections of the other accounts stay
    // untouched.
    for (int j = n + 1; j <= count; ++j) {
        const QString moved = StoredSectionName(j);
        if (moved.isEmpty()) {
            // The gap has to move down too; otherwise key j - 1 would keep a section name that has
            // already moved to j - 2 or is being removed.
            ProfileIni::DeleteKey(m_path, kUserInfo, UserInfoKey(j - 1));
        } else {
            ProfileIni::WriteString(m_path, kUserInfo, UserInfoKey(j - 1), moved);
        }
    }
    ProfileIni::DeleteKey(m_path, kUserInfo, UserInfoKey(count));
    if (!removedSection.isEmpty()) {
        ProfileIni::DeleteSection(m_path, removedSection);
    }
    ProfileIni::WriteInt(m_path, kUserNum, kUserNum, count - 1);
    return batch.Commit();
}

bool UserConfig::UpgradePlainPasswords()
{
    const std::vector<int> listed = Listed();
    ProfileIni::Batch batch;
    bool ok = true;
    for (const int n : listed) {
        const QString section = StoredSectionName(n);
        const QString stored = ProfileIni::GetString(m_path, section, kPassword);
        if (PasswordHash::IsHashForm(stored)) {
            continue;
        }
        const QString hash = PasswordHash::Hash(stored);
        // ok stands last so that an earlier failure does not short-circuit the hashing and writing
        // of the remaining accounts.
        ok = !hash.isEmpty() && ProfileIni::WriteString(m_path, section, kPassword, hash) && ok;
    }
    // Commit comes first so that it runs even when one account failed.
    return batch.Commit() && ok;
}

bool UserConfig::WriteLoggedInType(int type)
{
    return ProfileIni::WriteInt(m_path, QStringLiteral("UserType"), kType, type);
}
