#pragma once

#include "shell/accounts/AdminManager.h"
#include "shell/dialogs/IdDialog.h"

// The account dialog: lists the accounts and adds, edits and deletes them. Every change is
// written at once; OK and Cancel only close. Errors appear in the caption, not in a box. A user
// without the rights to manage accounts sees the list with Add, Edit and Delete disabled.
class CAdminManagerDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 195;
    static constexpr int IDC_LIST = 1077;
    static constexpr int IDC_NAME = 1068;
    static constexpr int IDC_PASSWORD = 1069;
    static constexpr int IDC_REPEAT_PASSWORD = 1070;
    static constexpr int IDC_TYPE = 1071;
    static constexpr int IDC_WALL = 1073;
    static constexpr int IDC_ADD = 1063;
    static constexpr int IDC_EDIT = 1064;
    static constexpr int IDC_DELETE = 1065;
    static constexpr int IDC_LIST_GROUP = 1154;
    static constexpr int IDC_MANAGE_GROUP = 1155;
    static constexpr int IDC_NAME_LABEL = 1156;
    static constexpr int IDC_PASSWORD_LABEL = 1157;
    static constexpr int IDC_REPEAT_LABEL = 1158;
    static constexpr int IDC_TYPE_LABEL = 1159;

    // rightsLevel: that of the user logged in.
    CAdminManagerDlg(UserConfig users, int languageNumber, int rightsLevel,
                     QWidget* parent = nullptr);

    const AdminManager& Manager() const { return m_manager; }

private:
    void TakeValues();
    void ShowValues();
    void ShowRows();
    void Report(const QString& error);

    AdminManager m_manager;
};
