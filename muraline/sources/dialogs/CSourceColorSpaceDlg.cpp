/*
 * Builds a modal dialog around one list and turns its outcome into an optional index. Run
 * constructs the dialog, blocks in exec and reads the list only after OK, so a cancelled dialog
 * yields nullopt and not the stored index. The captions given while building are in place before
 * ApplyLanguageTexts goes over the ids named at the end of the constructor.
 */
#include "sources/dialogs/CSourceColorSpaceDlg.h"

#include "sources/SourceSettingLists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kCardLabel = 1154;
constexpr int kInputLabel = 1155;
constexpr int kListLabel = 1156;

} // namespace

CSourceColorSpaceDlg::CSourceColorSpaceDlg(int language, int subIndex, int card, int port,
                                           int stored, QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* cardLabel = MakeControl<QLabel>(kCardLabel, QStringLiteral("Card:"));
    auto* cardValue = MakeControl<QLabel>(IDC_CARD, QString::number(card + 1));
    form->addRow(cardLabel, cardValue);
    // Both halves of the row go together: without this a card of -1 would be shown as 0, since the
    // value is card + 1.
    cardLabel->setVisible(card >= 0);
    cardValue->setVisible(card >= 0);
    form->addRow(MakeControl<QLabel>(kInputLabel, QStringLiteral("Input:")),
                 MakeControl<QLabel>(IDC_INPUT, SourceSettingLists::InputLabel(port, subIndex)));
    m_list = MakeControl<QComboBox>(IDC_COLOUR_SPACE);
    m_list->addItems(SourceSettingLists::ColourSpaceNames());
    // An index outside the list falls back to the first entry: with seven names 6 is kept, while 7
    // and -1 both select 0.
    m_list->setCurrentIndex(stored >= 0 && stored < m_list->count() ? stored : 0);
    form->addRow(MakeControl<QLabel>(kListLabel, QStringLiteral("Color space:")), m_list);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {kCardLabel, kInputLabel, kListLabel, IDOK, IDCANCEL});
}

std::optional<int> CSourceColorSpaceDlg::Run(int language, int subIndex, int card, int port,
                                             int stored, QWidget* parent)
{
    CSourceColorSpaceDlg dialog(language, subIndex, card, port, stored, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.m_list->currentIndex();
}
