/*
 * Translates an equaliser code into a list entry and the chosen entry back into a code. The
 * constructor selects the entry through EqCodeEntry, and after OK Run uses the row as an index
 * into EqCodes. EqCodeTexts and EqCodes must therefore keep the same order, or the code returned
 * would not be the one shown.
 */
#include "sources/dialogs/CSourceEQValueSettingDlg.h"

#include "sources/SourceSettingLists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kValueLabel = 1154;

} // namespace

CSourceEQValueSettingDlg::CSourceEQValueSettingDlg(int language, int value, QWidget* parent)
    : IdDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("EQValue Setting"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_list = MakeControl<QComboBox>(IDC_EQ_VALUE);
    m_list->addItems(SourceSettingLists::EqCodeTexts());
    m_list->setCurrentIndex(SourceSettingLists::EqCodeEntry(value));
    form->addRow(MakeControl<QLabel>(kValueLabel, QStringLiteral("EQ Value:")), m_list);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {kValueLabel, IDOK, IDCANCEL});
}

std::optional<int> CSourceEQValueSettingDlg::Run(int language, int value, QWidget* parent)
{
    CSourceEQValueSettingDlg dialog(language, value, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Needs a selected row: an index of -1 would become a huge one in the cast.
    return SourceSettingLists::EqCodes()[std::size_t(dialog.m_list->currentIndex())];
}
