/*
 * Builds one of four hot-backup dialogs and reads the answer back. The opening's kind fixes the
 * resource number, the row count and the way the inputs are named. The constructor gives every
 * list the same order of entries, and Answer depends on that order because it returns list indexes
 * rather than names. Run shows the dialog modally and reads the lists only after OK.
 */
#include "settings/dialogs/CBCGPBackupDlg.h"

#include "screens/dialogs/LanguageList.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace {

struct BackupLayout
{
    int resource;
    int entries;
};

// The constructor calls this in its initializer list, where the base class already needs the
// resource number. Backup727 leaves the switch by break, so the last return also catches a value
// outside the enumeration.
BackupLayout LayoutOf(BackupDialogKind kind)
{
    switch (kind) {
    case BackupDialogKind::Backup713:
        return {CBCGPBackupDlg::IDD_713, 3};
    case BackupDialogKind::Backup3100:
        return {CBCGPBackupDlg::IDD_3100, 4};
    case BackupDialogKind::Backup729:
        return {CBCGPBackupDlg::IDD_729, 6};
    case BackupDialogKind::Backup727:
        break;
    }
    return {CBCGPBackupDlg::IDD_727, 6};
}

constexpr std::array<const char*, 3> kChannelLetters = {"A", "B", "C"};

} // namespace

CBCGPBackupDlg::CBCGPBackupDlg(const InputBackupOpening& opening, QWidget* parent)
    : IdDialog(LayoutOf(opening.kind).resource, parent), m_kind(opening.kind)
{
    const int entries = LayoutOf(m_kind).entries;
    const bool channels = m_kind == BackupDialogKind::Backup713;
    m_texts.SetLanguage(opening.language, this);
    const QString section = LanguageSection();

    QStringList names;
    const QString nameTemp = m_texts.GetLangString(section, QStringLiteral("NameTemp"));
    for (int k = 0; k < entries; ++k) {
        // Only Backup713 gets letters, and its three rows match the three letters, so k stays
        // inside the array.
        if (channels) {
            names << QLatin1String(kChannelLetters[std::size_t(k)]);
        } else if (m_kind == BackupDialogKind::Backup727 && k < opening.sourceNames.size()) {
            names << opening.sourceNames[k];
        } else {
            // A source tree with fewer inputs than the device names the rest by number.
            names << QStringLiteral("%1 %2").arg(k + 1).arg(nameTemp);
        }
    }
    const QStringList noBackup = LanguageListEntries(m_texts, section, 1);

    auto* form = new QFormLayout;
    for (int k = 0; k < entries; ++k) {
        auto* label = MakeControl<QLabel>(kLabels[k], names[k]);
        auto* list = MakeControl<QComboBox>(kLists[k]);
        list->addItems(noBackup);
        // With one no-backup entry, row 1 has input 0 at index 1 and input 2 at index 2: inputs
        // after the row's own move up by one.
        for (int other = 0; other < entries; ++other) {
            if (other != k) {
                list->addItem(names[other]);
            }
        }
        // A missing row or an index the list lacks selects the first no-backup entry.
        const int index = k < int(opening.rows.size()) ? opening.rows[std::size_t(k)] : 0;
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
        m_lists.push_back(list);
        form->addRow(label, list);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeStandardButtons(true));
    if (channels) {
        ApplyLanguageTexts(m_texts, {1154, 1155, 1156, IDOK, IDCANCEL});
    } else {
        // The row labels are left out because they already carry the inputs' names.
        ApplyLanguageTexts(m_texts, {IDOK, IDCANCEL});
    }
}

int CBCGPBackupDlg::ChannelCodeFromText(const QString& text)
{
    constexpr std::array<std::pair<const char*, int>, 3> kCodes = {{{"A", 0}, {"C", 1}, {"B", 2}}};
    for (const auto& [letter, code] : kCodes) {
        if (text.compare(QLatin1String(letter), Qt::CaseInsensitive) == 0) {
            return code;
        }
    }
    return 3;
}

// Rows come out in the order the lists were built, with an empty selection (-1) raised to 0. On
// Backup713 each row also gets a code: with one no-backup entry, choosing "C" for channel A gives
// row 2 and code 1.
InputBackupAnswer CBCGPBackupDlg::Answer() const
{
    InputBackupAnswer answer;
    for (const QComboBox* list : m_lists) {
        answer.rows.push_back(std::max(0, list->currentIndex()));
        if (m_kind == BackupDialogKind::Backup713) {
            answer.codes.push_back(ChannelCodeFromText(list->currentText()));
        }
    }
    return answer;
}

std::optional<InputBackupAnswer> CBCGPBackupDlg::Run(const InputBackupOpening& opening,
                                                     QWidget* parent)
{
    CBCGPBackupDlg dialog(opening, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}
