/*
 * Asks for a user name and password, starting from a login the caller supplies. Run builds the
 * dialog, waits for it to close and reads the two edits only after OK, so a caller can tell Cancel
 * (no value) from a login left empty on purpose.
 */
#include "maintenance/dialogs/COnvifDeviceLoginDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

COnvifDeviceLoginDlg::COnvifDeviceLoginDlg(int language, const Login& login, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* form = new QFormLayout;
    form->addRow(MakeControl<QLabel>(IDC_USER_LABEL, QStringLiteral("UserName:")),
                 MakeControl<QLineEdit>(IDC_USER, login.user));
    auto* password = MakeControl<QLineEdit>(IDC_PASSWORD, login.password);
    // Changes only what is displayed; text() in Entered still returns the characters as typed.
    password->setEchoMode(QLineEdit::Password);
    form->addRow(MakeControl<QLabel>(IDC_PASSWORD_LABEL, QStringLiteral("Password:")), password);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    // The English label texts given above are in place before the language's texts are applied.
    ApplyLanguageTexts(texts, {IDC_USER_LABEL, IDC_PASSWORD_LABEL, IDOK, IDCANCEL});
}

COnvifDeviceLoginDlg::Login COnvifDeviceLoginDlg::Entered() const
{
    return {Control<QLineEdit>(IDC_USER)->text(), Control<QLineEdit>(IDC_PASSWORD)->text()};
}

std::optional<COnvifDeviceLoginDlg::Login>
COnvifDeviceLoginDlg::Run(int language, const Login& login, QWidget* parent)
{
    COnvifDeviceLoginDlg dialog(language, login, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Read while the dialog still exists, as the edits are destroyed with it on return.
    return dialog.Entered();
}
