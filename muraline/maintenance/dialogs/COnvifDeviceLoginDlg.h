#pragma once

#include "shell/dialogs/IdDialog.h"

#include <QString>

#include <optional>

// A network camera's login (resource 354): the user name (1068) and the password (1069), whose
// characters are never shown.
class COnvifDeviceLoginDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 354;
    static constexpr int IDC_USER_LABEL = 1154;
    static constexpr int IDC_PASSWORD_LABEL = 1155;
    static constexpr int IDC_USER = 1068;
    static constexpr int IDC_PASSWORD = 1069;

    struct Login
    {
        QString user;
        QString password;
    };

    // Opens on the given login.
    COnvifDeviceLoginDlg(int language, const Login& login, QWidget* parent = nullptr);

    // What the two edits hold.
    Login Entered() const;

    // Runs the dialog modally over parent: the entered login on OK, none on Cancel.
    static std::optional<Login> Run(int language, const Login& login, QWidget* parent);
};
