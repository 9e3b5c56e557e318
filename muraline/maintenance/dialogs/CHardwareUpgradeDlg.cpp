/*
 * Edits a choice of card kind, upgrade file and target cards, with the choice object rather than
 * the controls as the authority. Clicks are passed to that object, and after a kind click the
 * check boxes are set again from what it then holds. Run gives the dialog a copy and writes it
 * back only when accept has let the dialog close. The controls are found by resource id through
 * per-kind id tables, so the order of those tables must match the kind numbers.
 */
#include "maintenance/dialogs/CHardwareUpgradeDlg.h"

#include "MessageBoxSeam.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The resource's texts, shown when the language file has none.
const char* const kKindTexts[kUpgradeCardKinds] = {
    "输入板卡FPGA升级",
    "输出板卡FPGA升级",
    "监视板卡FPGA升级",
    "同步板卡FPGA升级",
};
// The input boxes stand in rows of eight above the output row.
constexpr int kCardsPerRow = 8;

} // namespace

CHardwareUpgradeDlg::CHardwareUpgradeDlg(HardwareUpgradeChoice& choice, QWidget* parent)
    : IdDialog(IDD, parent), m_choice(choice)
{
    auto* layout = new QVBoxLayout(this);
    const HardwareUpgradeChoice::Entries& entries = m_choice.EntriesChosen();
    for (int kind = 0; kind < kUpgradeCardKinds; ++kind) {
        const auto index = std::size_t(kind);
        auto* box = MakeControl<QCheckBox>(IDC_KIND[index], QString::fromUtf8(kKindTexts[kind]));
        // The entry's selected flag is an integer; anything but 0 counts as chosen.
        box->setChecked(entries[index].selected != 0);
        // The clicked signal answers to the user, not to setChecked, so OnKind can set all four
        // boxes without being called again for each.
        connect(box, &QCheckBox::clicked, this, [this, kind] { OnKind(kind); });
        auto* file = MakeControl<QLineEdit>(IDC_FILE[index]);
        file->setReadOnly(true);
        // The dots are only a display for an empty path; the entry itself stays empty.
        file->setText(entries[index].filePath.isEmpty() ? QStringLiteral("...")
                                                        : entries[index].filePath);
        auto* browse = MakeControl<QPushButton>(IDC_BROWSE[index], QStringLiteral("..."));
        // A file can be browsed for only while its kind is chosen; OnKind keeps this up after each
        // change.
        browse->setEnabled(entries[index].selected != 0);
        connect(browse, &QPushButton::clicked, this, [this, kind] { OnBrowse(kind); });
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(file, 1);
        row->addWidget(browse);
        layout->addLayout(row);

        // The monitor and sync kinds have no card boxes, get a null table here and so no grid.
        if (const std::array<int, 15>* cards = CardBoxes(kind)) {
            auto* grid = new QGridLayout;
            for (int card = 0; card < HardwareUpgradeChoice::kMaxCards; ++card) {
                auto* cardBox =
                    MakeControl<QCheckBox>((*cards)[std::size_t(card)], QString::number(card + 1));
                // All 15 boxes are created and those beyond the device's card count hidden, so
                // RefreshCardBoxes can address the full table by id whatever the count.
                cardBox->setVisible(card < m_choice.CardCount(kind));
                connect(cardBox, &QCheckBox::clicked, this, [this, kind, card](bool checked) {
                    m_choice.SetCard(kind, card, checked);
                });
                // Card index 9, captioned 10, goes to row 1, column 1.
                grid->addWidget(cardBox, card / kCardsPerRow, card % kCardsPerRow);
            }
            layout->addLayout(grid);
        }
    }
    layout->addWidget(MakeStandardButtons(true));

    // The language must be set before the title and control texts below are looked up in it.
    m_texts.SetLanguage(m_choice.Language(), this);
    setWindowTitle(m_texts.GetLangString(LanguageSection(), QStringLiteral("Title")));
    for (const std::array<int, 4>& ids : {IDC_KIND, IDC_BROWSE}) {
        for (const int id : ids) {
            m_texts.SetControlText(id, LanguageSection());
        }
    }
    for (const std::array<int, 15>& ids : {IDC_INPUT_CARDS, IDC_OUTPUT_CARDS}) {
        for (const int id : ids) {
            m_texts.SetControlText(id, LanguageSection());
        }
    }
    m_texts.SetControlText(IDOK, LanguageSection());
    m_texts.SetControlText(IDCANCEL, LanguageSection());
    // Brings the card boxes to the state of the entries, which the loop above left out.
    RefreshCardBoxes();
}

bool CHardwareUpgradeDlg::Run(HardwareUpgradeChoice& choice, QWidget* parent)
{
    // The dialog works on a copy: Cancel leaves the opener's choice as it was.
    HardwareUpgradeChoice edited = choice;
    CHardwareUpgradeDlg dialog(edited, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Reached only after OK, so a cancelled edit, including a newly browsed file, is dropped with
    // the copy.
    choice = edited;
    return true;
}

// The id table of a kind's card boxes, or null for a kind without them; callers other than the
// input and output loop must test the result.
const std::array<int, 15>* CHardwareUpgradeDlg::CardBoxes(int kind) const
{
    if (kind == HardwareUpgradeChoice::kInputKind) {
        return &IDC_INPUT_CARDS;
    }
    return kind == HardwareUpgradeChoice::kOutputKind ? &IDC_OUTPUT_CARDS : nullptr;
}

// Hands the click to the choice, then reads all four kinds back, because selecting one may change
// the others. Boxes, browse buttons and card boxes thus follow the choice's rule instead of
// repeating it here.
void CHardwareUpgradeDlg::OnKind(int kind)
{
    m_choice.SetKind(kind, Control<QCheckBox>(IDC_KIND[std::size_t(kind)])->isChecked());
    const HardwareUpgradeChoice::Entries& entries = m_choice.EntriesChosen();
    for (int other = 0; other < kUpgradeCardKinds; ++other) {
        const bool checked = entries[std::size_t(other)].selected != 0;
        Control<QCheckBox>(IDC_KIND[std::size_t(other)])->setChecked(checked);
        Control<QPushButton>(IDC_BROWSE[std::size_t(other)])->setEnabled(checked);
    }
    RefreshCardBoxes();
}

void CHardwareUpgradeDlg::OnBrowse(int kind)
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("Upgrade data file(*.bin)"));
    // An empty path means the file dialog was cancelled; the file chosen earlier stays.
    if (path.isEmpty()) {
        return;
    }
    m_choice.SetFile(kind, path);
    Control<QLineEdit>(IDC_FILE[std::size_t(kind)])->setText(path);
}

// Copies the card flags of both kinds into their boxes and enables them only for a chosen kind.
// Hidden boxes are updated too.
void CHardwareUpgradeDlg::RefreshCardBoxes()
{
    const HardwareUpgradeChoice::Entries& entries = m_choice.EntriesChosen();
    for (const int kind : {HardwareUpgradeChoice::kInputKind, HardwareUpgradeChoice::kOutputKind}) {
        const UpgradeFileEntry& entry = entries[std::size_t(kind)];
        for (int card = 0; card < HardwareUpgradeChoice::kMaxCards; ++card) {
            auto* box = Control<QCheckBox>((*CardBoxes(kind))[std::size_t(card)]);
            box->setEnabled(entry.selected != 0);
            box->setChecked(entry.cardFlags[std::size_t(card)] != 0);
        }
    }
}

void CHardwareUpgradeDlg::accept()
{
    // The choice returns an empty key when it is complete. Otherwise the key names the message to
    // show, and returning without the base call keeps the dialog open with its entries for
    // correction.
    const QString missing = m_choice.RefusalKey();
    if (!missing.isEmpty()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, missing);
        return;
    }
    IdDialog::accept();
}
