/*
 * Offers the entries of the language file in a list and returns the index of the chosen one, or
 * nothing when the dialog is not confirmed.
 */
#include "sources/dialogs/CFramerateConfigDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kRateLabel = 1154;

} // namespace

CFramerateConfigDlg::CFramerateConfigDlg(int language, int entry, QWidget* parent)
    : IdDialog(IDD, parent)
{
    // Must come before the list is filled, since both the count and the entries are read from
    // m_texts.
    m_texts.SetLanguage(language, this);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_list = MakeControl<QComboBox>(IDC_RATE);
    const int count = m_texts.GetLangInt(1, LanguageSection());
    // The file counts from 1 and the list from 0: with a count of 3, Param1_1 to Param1_3 become
    // entries 0 to 2.
    for (int i = 1; i <= count; ++i) {
        m_list->addItem(
            m_texts.GetLangString(LanguageSection(), QStringLiteral("Param1_%1").arg(i)));
    }
    // An entry past the end selects nothing, and OK then returns -1 unless the user picks one.
    m_list->setCurrentIndex(entry < m_list->count() ? entry : -1);
    form->addRow(MakeControl<QLabel>(kRateLabel, QStringLiteral("Framerate:")), m_list);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));
    ApplyLanguageTexts(m_texts, {kRateLabel, IDOK, IDCANCEL});
}

std::optional<int> CFramerateConfigDlg::Run(int language, int entry, QWidget* parent)
{
    CFramerateConfigDlg dialog(language, entry, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.m_list->currentIndex();
}
