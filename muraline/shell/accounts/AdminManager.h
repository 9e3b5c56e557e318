#pragma once

#include "shell/accounts/UserConfig.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The texts of the account dialog, compiled in for the three languages (UTF-8).
struct AdminManagerTexts
{
    const char* caption;
    const char* userListGroup;
    const char* userManagementGroup;
    const char* userNameLabel;
    const char* passwordLabel;
    const char* repeatPasswordLabel;
    const char* typeLabel;
    const char* add;
    const char* edit;
    const char* remove;
    const char* ok;
    const char* cancel;
    std::array<const char*, 3> typeItems; // combo items, by rights level
    std::array<const char*, 3> typeTexts; // list texts, by rights level
    const char* allWalls;                 // wall column of an administrator
    const char* noWall;                   // wall column of a user
    std::array<const char*, 4> wallItems;
    std::array<const char*, 3> columns;
    const char* passwordsDiffer;
    const char* nameInUse;
    const char* nameChanged;
    const char* adminUndeletable;
    const char* saveFailed;
    const char* adminOnly;

    // The texts of language 1 or 2, English for any other number.
    static const AdminManagerTexts& ForLanguage(int language);
};

// The account dialog's state and decisions; the dialog shows them and forwards its input.
// Errors are not boxes: the dialog shows them in its caption.
class AdminManager
{
public:
    struct Row
    {
        QString name;
        QString typeText;
        QString wallText;
    };

    // The name of the row standing for the administrator, and of the account that can never be
    // deleted.
    static inline const QString kAdministrator = QStringLiteral("Administrator");

    // Whether a user of this rights level may manage accounts: only an administrator may add,
    // edit or delete one, or change its type. Any other number (none logged in) may not.
    static bool MayManage(int rightsLevel) { return rightsLevel == kUserTypeAdministrator; }

    // rightsLevel: that of the user logged in, who works the dialog.
    AdminManager(UserConfig users, int language, int rightsLevel);

    bool MayManage() const { return MayManage(m_rightsLevel); }

    const AdminManagerTexts& Texts() const { return m_texts; }

    // Reads the accounts into the rows. Once the file holds no account, a first row stands for
    // the administrator; it stays while the dialog is open, whatever is added later.
    void Load();

    const std::vector<Row>& Rows() const { return m_rows; }

    // The values the dialog shows and edits.
    QString name = kAdministrator;
    QString password;
    QString repeatPassword;
    int typeIndex = kUserTypeAdministrator;
    int wallIndex = 0;

    const QString& SelectedName() const { return m_selectedName; }
    int SelectedRow() const { return m_selectedRow; }
    bool WallChoiceEnabled() const { return typeIndex == kUserTypeAdvanced; }

    // A row was clicked: its name, rights and wall become the dialog's values.
    void SelectRow(int row);

    // The type combo changed: a type other than advanced user resets the wall choice.
    void SetType(int type);

    // Each returns the error text to show, or an empty text when the file and the rows changed.
    // Without the rights to manage accounts (MayManage) each refuses and writes nothing.
    // After every write the rows are read back from the file, so that they show what it holds.
    // Add and Edit act on the values above; Edit and Delete on the account of that name, doing
    // nothing when there is none (the stand-in row); Delete on the name held since the last row
    // click or the last Add or Edit, not on what the name field shows now.
    QString Add();
    QString Edit();
    QString Delete();

private:
    Row RowFor(const UserAccount& account) const;
    // The rows of the accounts the file holds now, after the stand-in row while it is shown.
    void ReadRows();
    // Every write of the dialog also replaces the plain passwords left by an earlier version.
    QString Finish();

    UserConfig m_users;
    const AdminManagerTexts& m_texts;
    int m_rightsLevel;
    std::vector<Row> m_rows;
    // Whether the row standing for the administrator leads the rows.
    bool m_standIn = false;
    QString m_selectedName = kAdministrator;
    int m_selectedRow = 0;
};
