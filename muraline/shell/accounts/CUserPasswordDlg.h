#pragma once

#include "shell/dialogs/IdDialog.h"
#include "shell/language/LanguageText.h"

// Asks for the service password before an action that changes the device's data or firmware.
// Accepted only after the service password was typed.
class CUserPasswordDlg : public IdDialog
{
    Q_OBJECT

public:
    static constexpr int IDD = 418;
    static constexpr int IDC_PASSWORD = 1068;
    static constexpr int IDC_PASSWORD_LABEL = 1154;

    CUserPasswordDlg(int languageNumber, QString credentialsPath, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    QString m_credentialsPath;
    LanguageText m_language;
};
