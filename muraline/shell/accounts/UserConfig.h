#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Rights levels of an account.
enum UserType
{
    kUserTypeAdministrator = 0,
    kUserTypeAdvanced = 1,
    kUserTypeUser = 2,
};

// One account of "UserConfig.ini".
struct UserAccount
{
    QString name;
    QString password; // salted hash, or plain text left by an earlier version
    int type = kUserTypeAdministrator;
    int wallNumber = 0; // the screen wall 0 to 3 an advanced user works on
};

// The account file: [UserNum] UserNum, [UserInfo] UserInfo<n> naming the section of account n
// ("UserInfo-<name>"), in it Name, Password, Type and WallNum; [UserType] Type records the rights
// of the last account login for whatever reads the file.
class UserConfig
{
public:
    // More accounts than anybody keeps; a larger stored count is read as this many.
    static constexpr int kMaxAccounts = 256;

    explicit UserConfig(QString path);

    // "<data folder>/Config/UserConfig.ini".
    static QString DefaultPath();

    const QString& Path() const { return m_path; }

    // The number of account entries, within 0 to kMaxAccounts: UserNum, or the highest n of a
    // key UserInfo<n> when one stands past it (a damaged count: 0, negative, not a number).
    int Count() const;

    // The numbers (1 to Count, in order) of the accounts the file really holds: key UserInfo<n>
    // names a section that holds a Name. The others (a count larger than the accounts, a lost
    // section) are skipped; the first call on this object that meets such damage logs it.
    std::vector<int> Listed() const;

    // Account n, one of Listed(). A rights level that is missing, not a number or outside 0 to 2
    // reads as the least, 2.
    UserAccount Account(int n) const;

    // The number (1 to Count) of the account whose name matches without regard to case; 0 if none.
    int Find(const QString& name) const;

    // The account stored under section "UserInfo-<name>", as the login reads it; nothing when that
    // section holds no Name.
    std::optional<UserAccount> AccountNamed(const QString& name) const;

    // Appends an account after the last one listed, its password stored as the hash of
    // plainPassword; the count becomes its number. False when the last one is kMaxAccounts.
    bool Append(const UserAccount& account, const QString& plainPassword);

    // Rewrites Name, Password, Type and WallNum in the section of account n (1 to Count); false
    // when n is out of range or the account names no section.
    bool Update(int n, const UserAccount& account, const QString& plainPassword);

    // Removes account n: later section names move one place down (a missing one stays missing),
    // the last key and the account's section go, the count drops by one.
    bool Remove(int n);

    // Replaces the plain stored password of every listed account by its hash; nothing is written
    // for the others, which have no section to hold one.
    bool UpgradePlainPasswords();

    bool WriteLoggedInType(int type);

    static QString SectionFor(const QString& name);

private:
    // The section name key UserInfo<n> holds; empty when the key is missing or empty.
    QString StoredSectionName(int n) const;
    QString NameIn(const QString& section) const;
    UserAccount AccountIn(const QString& section) const;

    QString m_path;
    mutable bool m_damageLogged = false;
};
