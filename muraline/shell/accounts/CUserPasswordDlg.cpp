/*
 * Asks for one masked password and is accepted only when it matches the service secret. The
 * constructor keeps the path of the credentials file, and accept() passes it with the typed text
 * to Credentials::Verify.
 */
#include "shell/accounts/CUserPasswordDlg.h"

#include "MessageBoxSeam.h"
#include "shell/accounts/Credentials.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CUserPasswordDlg::CUserPasswordDlg(int languageNumber, QString credentialsPath, QWidget* parent)
    : IdDialog(IDD, parent), m_credentialsPath(std::move(credentialsPath))
{
    auto* label = MakeControl<QLabel>(IDC_PASSWORD_LABEL, QStringLiteral("Password:"));
    auto* password = MakeControl<QLineEdit>(IDC_PASSWORD);
    password->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->addRow(label, password);
    QDialogButtonBox* buttons = MakeStandardButtons(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    m_language.SetLanguage(languageNumber, this);
    ApplyLanguageTexts(m_language, {IDC_PASSWORD_LABEL, IDOK, IDCANCEL});
    password->setFocus();
}

void CUserPasswordDlg::accept()
{
    const QString typed = Control<QLineEdit>(IDC_PASSWORD)->text();
    // Verify may write the stored value back as a hash, so even a rejected attempt can change the
    // credentials file.
    if (!Credentials::Verify(m_credentialsPath, Credentials::Secret::Service, typed)) {
        // The box's answer does not matter: the dialog stays open with the text kept.
        m_language.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                                  QStringLiteral("PasswordIncorrectext"));
        return;
    }
    // The base version is named explicitly; a plain accept() would call this method again.
    QDialog::accept();
}
