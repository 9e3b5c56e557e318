/*
 * Turns a flat list of card and input rows into a tree with a check per input, next to an on/off
 * switch and a list of reference inputs. On OK, Run has Answer read the widgets back into one
 * value; otherwise it returns nothing. The checks come back by position and carry no names, so the
 * order of the tree has to stay that of the opening's rows.
 */
#include "sources/dialogs/CSignalSourceFrameSyncDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

constexpr int kEnableLabel = 1155;
constexpr int kReferenceLabel = 1154;

} // namespace

CSignalSourceFrameSyncDlg::CSignalSourceFrameSyncDlg(const FrameSyncOpening& opening,
                                                     QWidget* parent)
    : IdDialog(IDD, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(MakeControl<QLabel>(kEnableLabel, QStringLiteral("信号源帧同步使能：")));
    m_on = MakeControl<QRadioButton>(IDC_ON, QStringLiteral("开启"));
    auto* off = MakeControl<QRadioButton>(IDC_OFF, QStringLiteral("关闭"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_on);
    group->addButton(off);
    (opening.enabled ? m_on : off)->setChecked(true);
    switchRow->addWidget(m_on);
    switchRow->addWidget(off);
    layout->addLayout(switchRow);
    m_tree = MakeControl<QTreeWidget>(IDC_TREE);
    m_tree->setHeaderHidden(true);
    QTreeWidgetItem* card = nullptr;
    // A card row opens a branch and the inputs after it go under it until the next card. For card
    // A, input 1, input 2, card B, input 3, the first two inputs land under A and the third under
    // B. Inputs before the first card stand at the top level.
    for (const FrameSyncRow& row : opening.rows) {
        if (row.isCard) {
            card = new QTreeWidgetItem(m_tree, QStringList{row.name});
            card->setExpanded(true);
            continue;
        }
        auto* input = card != nullptr ? new QTreeWidgetItem(card, QStringList{row.name})
                                      : new QTreeWidgetItem(m_tree, QStringList{row.name});
        input->setFlags(input->flags() | Qt::ItemIsUserCheckable);
        // Set for unchecked inputs too: having a check state at all is how Answer tells an input
        // from a card.
        input->setCheckState(0, row.synchronised ? Qt::Checked : Qt::Unchecked);
    }
    m_tree->expandAll();
    layout->addWidget(m_tree, 1);
    auto* referenceRow = new QHBoxLayout;
    referenceRow->addWidget(MakeControl<QLabel>(kReferenceLabel, QStringLiteral("同步基准源：")));
    m_reference = MakeControl<QComboBox>(IDC_REFERENCE);
    m_reference->addItems(FrameSyncRows::ReferenceEntries(opening.rows));
    // Without a matching entry the index is -1 and the list shows no choice.
    m_reference->setCurrentIndex(
        FrameSyncRows::EntryOf(opening.rows, FrameSyncRows::OpeningReference(opening.rows))
            .value_or(-1));
    referenceRow->addWidget(m_reference, 1);
    layout->addLayout(referenceRow);
    layout->addWidget(MakeStandardButtons(true));
    m_texts.SetLanguage(opening.language, this);
    // Replaces the built-in texts by control id, so it runs once the controls exist.
    ApplyLanguageTexts(m_texts, {kReferenceLabel, kEnableLabel, IDC_ON, IDC_OFF, IDOK, IDCANCEL});
}

// The iterator visits a card before its inputs and goes from top to bottom, so checks[i] belongs
// to the i-th row of the opening that is not a card. The reference is an index into the list, or
// -1 when none is chosen.
FrameSyncAnswer CSignalSourceFrameSyncDlg::Answer() const
{
    FrameSyncAnswer answer;
    answer.enabled = m_on->isChecked();
    answer.referenceEntry = m_reference->currentIndex();
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        // Only the inputs carry a check; the cards show none.
        if ((*it)->data(0, Qt::CheckStateRole).isValid()) {
            answer.checks.push_back((*it)->checkState(0) == Qt::Checked);
        }
    }
    return answer;
}

std::optional<FrameSyncAnswer> CSignalSourceFrameSyncDlg::Run(const FrameSyncOpening& opening,
                                                              QWidget* parent)
{
    CSignalSourceFrameSyncDlg dialog(opening, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}
