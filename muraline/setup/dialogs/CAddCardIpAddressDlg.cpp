/*
 * Asks for one card address in a modal dialog and hands it back only when it passes the address
 * check.
 */
#include "setup/dialogs/CAddCardIpAddressDlg.h"

#include "setup/NetAddressRules.h"
#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CAddCardIpAddressDlg::CAddCardIpAddressDlg(int language, const QString& address, QWidget* parent)
    : IdDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Add Card"));
    auto* row = new QHBoxLayout;
    row->addWidget(MakeControl<QLabel>(IDC_LABEL, QStringLiteral("ip address:")));
    row->addWidget(MakeControl<QLineEdit>(
        IDC_ADDRESS, NetAddressRules::IsValidIpText(address) ? address : QString()));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeStandardButtons(true));

    LanguageText texts;
    texts.SetLanguage(language, this);
    // The built-in caption is kept before the language texts are applied, because these can leave
    // the title empty; it is then put back.
    const QString title = windowTitle();
    ApplyLanguageTexts(texts, {IDC_LABEL, IDOK, IDCANCEL});
    if (windowTitle().isEmpty()) {
        setWindowTitle(title);
    }
}

QString CAddCardIpAddressDlg::Address() const
{
    return Control<QLineEdit>(IDC_ADDRESS)->text();
}

void CAddCardIpAddressDlg::accept()
{
    // The base class closes the dialog, so holding back its call is what keeps a wrong text on
    // screen. It also means that the text Run returns has passed this check.
    if (NetAddressRules::IsValidIpText(Address())) {
        IdDialog::accept();
    }
}

std::optional<QString> CAddCardIpAddressDlg::Run(int language, const QString& address,
                                                 QWidget* parent)
{
    CAddCardIpAddressDlg dialog(language, address, parent);
    // Cancelling gives no value at all, which callers can tell apart from an address.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Address();
}
