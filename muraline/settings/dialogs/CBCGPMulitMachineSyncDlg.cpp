/*
 * Shows a two-way choice as radio buttons and returns it as 0 or 1 after OK, or nothing after
 * cancel. The layout gives both radios the same parent, so Qt keeps them exclusive and Choice
 * needs to look at the second one only.
 */
#include "settings/dialogs/CBCGPMulitMachineSyncDlg.h"

#include "shell/language/LanguageText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CBCGPMulitMachineSyncDlg::CBCGPMulitMachineSyncDlg(int language, int choice, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(MakeControl<QLabel>(IDC_LABEL, QStringLiteral("Multi-Machine Sync:")));
    auto* first = MakeControl<QRadioButton>(IDC_FIRST, QStringLiteral("Off"));
    auto* second = MakeControl<QRadioButton>(IDC_SECOND, QStringLiteral("On"));
    row->addWidget(first);
    row->addWidget(second);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeStandardButtons(true));
    (choice != 0 ? second : first)->setChecked(true);

    LanguageText texts;
    texts.SetLanguage(language, this);
    ApplyLanguageTexts(texts, {IDC_LABEL, IDC_FIRST, IDC_SECOND, IDOK, IDCANCEL});
}

int CBCGPMulitMachineSyncDlg::Choice() const
{
    // A starting value other than 0 checks the second radio, so an opening value of 5 comes back
    // as 1.
    return Control<QRadioButton>(IDC_SECOND)->isChecked() ? 1 : 0;
}

std::optional<int> CBCGPMulitMachineSyncDlg::Run(int language, int choice, QWidget* parent)
{
    CBCGPMulitMachineSyncDlg dialog(language, choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}
