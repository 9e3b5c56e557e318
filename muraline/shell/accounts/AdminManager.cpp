/*
 * Holds the account dialog's values and carries out its actions on the user file. Load turns the
 * accounts into rows, SelectRow copies a row into the editable values, and Add, Edit and Delete
 * work from those values. Each action checks the rights first, stops at the first failed check
 * with its text, then writes, reads the rows back and ends in Finish.
 */
#include "shell/accounts/AdminManager.h"

#include <algorithm>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name becomes part of a section header, so it must not be able to end or start one.
bool IsUsableName(const QString& name)
{
    if (name.trimmed().isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('[') ||
            c == QLatin1Char(']') || c == QLatin1Char('=')) {
            return false;
        }
    }
    return true;
}

} // namespace

AdminManager::AdminManager(UserConfig users, int language, int rightsLevel)
    : m_users(std::move(users)), m_texts(AdminManagerTexts::ForLanguage(language)),
      m_rightsLevel(rightsLevel)
{}

AdminManager::Row AdminManager::RowFor(const UserAccount& account) const
{
    Row row;
    row.name = account.name;
    // A type outside 0 to 2 is shown as a plain user, so a stored 7 gives the user text and no
    // wall.
    const int type = account.type >= 0 && account.type <= 2 ? account.type : kUserTypeUser;
    row.typeText = Utf8(m_texts.typeTexts[static_cast<std::size_t>(type)]);
    if (type == kUserTypeAdministrator) {
        row.wallText = Utf8(m_texts.allWalls);
    } else if (type == kUserTypeUser) {
        row.wallText = Utf8(m_texts.noWall);
    } else if (account.wallNumber >= 0 && account.wallNumber <= 3) {
        // Walls are stored from 0 and shown from 1: wall 2 reads "3". A number outside 0 to 3
        // leaves the column empty.
        row.wallText = QString::number(account.wallNumber + 1);
    }
    return row;
}

void AdminManager::Load()
{
    m_standIn = false;
    ReadRows();
}

void AdminManager::ReadRows()
{
    m_rows.clear();
    const std::vector<int> listed = m_users.Listed();
    m_standIn = m_standIn || listed.empty();
    if (m_standIn) {
        UserAccount administrator;
        administrator.name = kAdministrator;
        m_rows.push_back(RowFor(administrator));
    }
    for (const int n : listed) {
        m_rows.push_back(RowFor(m_users.Account(n)));
    }
}

void AdminManager::SelectRow(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
        return;
    }
    const Row& selected = m_rows[static_cast<std::size_t>(row)];
    name = selected.name;
    m_selectedName = selected.name;
    m_selectedRow = row;
    if (selected.typeText == Utf8(m_texts.typeTexts[kUserTypeAdministrator])) {
        typeIndex = kUserTypeAdministrator;
    } else if (selected.typeText == Utf8(m_texts.typeTexts[kUserTypeUser])) {
        typeIndex = kUserTypeUser;
    } else {
        typeIndex = kUserTypeAdvanced;
        // Undoes the shift made in RowFor: "3" becomes 2. An empty wall text converts to 0, and
        // the clamp lifts the resulting -1 to 0.
        wallIndex = std::clamp(selected.wallText.toInt() - 1, 0, 3);
    }
    SetType(typeIndex);
}

void AdminManager::SetType(int type)
{
    typeIndex = std::clamp(type, 0, 2);
    if (typeIndex != kUserTypeAdvanced) {
        wallIndex = 0;
    }
}

QString AdminManager::Finish()
{
    if (!m_users.UpgradePlainPasswords()) {
        return Utf8(m_texts.saveFailed);
    }
    return QString();
}

QString AdminManager::Add()
{
    if (!MayManage()) {
        return Utf8(m_texts.adminOnly);
    }
    // Letter case is ignored here as it is when a password is verified, so "Abc" and "abC" count
    // as the same.
    if (!SameText(password, repeatPassword)) {
        return Utf8(m_texts.passwordsDiffer);
    }
    // Find answers 0 when no account has the name. A name that is blank or holds a forbidden
    // character gets the same message as a taken one.
    if (!IsUsableName(name) || m_users.Find(name) != 0) {
        return Utf8(m_texts.nameInUse);
    }
    if (!m_users.Append(UserAccount{name, QString(), typeIndex, wallIndex}, password)) {
        return Utf8(m_texts.saveFailed);
    }
    ReadRows();
    return Finish();
}

QString AdminManager::Edit()
{
    if (!MayManage()) {
        return Utf8(m_texts.adminOnly);
    }
    // Accounts cannot be renamed: the name must still be that of the row last selected, apart from
    // letter case.
    if (!SameText(name, m_selectedName)) {
        return Utf8(m_texts.nameChanged);
    }
    if (!SameText(password, repeatPassword)) {
        return Utf8(m_texts.passwordsDiffer);
    }
    const int n = m_users.Find(name);
    if (n == 0) {
        return QString();
    }
    if (!m_users.Update(n, UserAccount{name, QString(), typeIndex, wallIndex}, password)) {
        return Utf8(m_texts.saveFailed);
    }
    ReadRows();
    return Finish();
}

QString AdminManager::Delete()
{
    if (!MayManage()) {
        return Utf8(m_texts.adminOnly);
    }
    if (SameText(name, kAdministrator)) {
        return Utf8(m_texts.adminUndeletable);
    }
    // The account the name check found is the one removed, whichever row is selected.
    const int n = m_users.Find(name);
    if (n == 0) {
        return QString();
    }
    if (!m_users.Remove(n)) {
        return Utf8(m_texts.saveFailed);
    }
    ReadRows();
    m_selectedRow = 0;
    return Finish();
}
