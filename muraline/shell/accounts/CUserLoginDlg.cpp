/*
 * Shows a user list and a password field under a painted banner, and is accepted only after the
 * password check succeeds. The constructor fills the list from the accounts. accept() hands the
 * chosen name and the typed text to UserLogin::Check and keeps the resulting level and name for
 * the caller; a failed check leaves the dialog open for another try.
 */
#include "shell/accounts/CUserLoginDlg.h"

#include "MessageBoxSeam.h"
#include "shell/accounts/UserLogin.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

CUserLoginDlg::CUserLoginDlg(UserConfig users, QString credentialsPath, int languageNumber,
                             QWidget* parent)
    : IdDialog(IDD, parent), m_users(std::move(users)),
      m_credentialsPath(std::move(credentialsPath))
{
    auto* userLabel = MakeControl<QLabel>(IDC_USER_LABEL, QStringLiteral("User:"));
    auto* passwordLabel = MakeControl<QLabel>(IDC_PASSWORD_LABEL, QStringLiteral("Password:"));
    auto* user = MakeControl<QComboBox>(IDC_USER);
    auto* password = MakeControl<QLineEdit>(IDC_PASSWORD);
    password->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->addRow(userLabel, user);
    form->addRow(passwordLabel, password);
    QDialogButtonBox* buttons = MakeStandardButtons(true);
    auto* layout = new QVBoxLayout(this);
    // The upper part of the dialog is the banner painted by paintEvent.
    layout->setContentsMargins(40, 110, 40, 20);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    resize(420, 300);

    m_language.SetLanguage(languageNumber, this);
    ApplyLanguageTexts(m_language, {IDC_USER_LABEL, IDC_PASSWORD_LABEL, IDOK, IDCANCEL});
    user->addItems(UserLogin::Choices(m_users));
    // Index 0 exists in any case, since Choices returns at least one name.
    user->setCurrentIndex(0);
    password->setFocus();
}

void CUserLoginDlg::accept()
{
    auto* password = Control<QLineEdit>(IDC_PASSWORD);
    const QString name = Control<QComboBox>(IDC_USER)->currentText();
    const std::optional<int> type =
        UserLogin::Check(m_users, m_credentialsPath, name, password->text());
    // This tests for a missing level, not for level 0, which is the administrator's.
    if (!type) {
        password->clear();
        m_language.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                  QStringLiteral("PasswordIncorrectext"));
        return;
    }
    // Both values are set before QDialog::accept(), which ends the dialog and lets the caller read
    // them.
    m_loggedInType = *type;
    m_loggedInName = name;
    QDialog::accept();
}

void CUserLoginDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0.0, QColor(28, 64, 112));
    gradient.setColorAt(0.30, QColor(52, 104, 164));
    // The stops at 0.30 and 0.31 give the banner an almost hard edge: in a dialog 300 pixels high
    // it ends at 90 and the plain window colour starts at 93.
    gradient.setColorAt(0.31, palette().window().color());
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    painter.setFont(font);
    // Multiplying before dividing keeps the integer result: 300 * 30 / 100 is 90, level with the
    // 0.30 stop.
    painter.drawText(QRect(0, 0, width(), height() * 30 / 100), Qt::AlignCenter,
                     QStringLiteral("MURALINE"));
    IdDialog::paintEvent(event);
}
