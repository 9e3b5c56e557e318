#pragma once

#include "shell/accounts/UserConfig.h"
#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

// The login shown before any window of the program: a user from the accounts (or "ADMIN" while
// there are none) and a password. Accepted only after a successful login.
class CUserLoginDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 228;
    static constexpr int IDC_USER = 1071;
    static constexpr int IDC_PASSWORD = 1068;
    static constexpr int IDC_USER_LABEL = 1154;
    static constexpr int IDC_PASSWORD_LABEL = 1155;

    // languageNumber as read from "Config.ini" [Language] Language.
    CUserLoginDlg(UserConfig users, QString credentialsPath, int languageNumber,
                  QWidget* parent = nullptr);

    // The rights level of the login just made; valid once the dialog was accepted.
    int LoggedInType() const { return m_loggedInType; }
    QString LoggedInName() const { return m_loggedInName; }

public slots:
    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UserConfig m_users;
    QString m_credentialsPath;
    LanguageText m_language;
    int m_loggedInType = kUserTypeUser;
    QString m_loggedInName;
};
