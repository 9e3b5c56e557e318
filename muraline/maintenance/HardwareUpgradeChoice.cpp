/*
 * Keeps one entry per card kind for the upgrade dialog and decides whether the choice may be
 * confirmed. The constructor limits the card counts, and those limits then bound the flags that
 * the setters write. SetKind keeps the kinds exclusive, while SetFile and SetCard fill in the
 * chosen entry. RefusalKey combines the file check of MissingFileKey with a check that some card
 * takes the file.
 */
#include "maintenance/HardwareUpgradeChoice.h"

#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace {

// Indexed by kind, so the order must follow the kind numbers: 0 input, 1 output, 2 monitor, 3
// sync.
const char* const kMissingFileKeys[kUpgradeCardKinds] = {
    "InputUpgradeFileErrorText",
    "OutputUpgradeFileErrorText",
    "MonitorUpgradeFileErrorText",
    "SyncUpgradeFileErrorText",
};

bool IsValidKind(int kind)
{
    return kind >= 0 && kind < kUpgradeCardKinds;
}

} // namespace

// The cut is judged on the counts as given, not on the clamped ones: 20 input cards are stored as
// 15 and set m_cardsCut, while -1 becomes 0 without setting it.
HardwareUpgradeChoice::HardwareUpgradeChoice(int language, int inputCards, int outputCards,
                                             Entries entries)
    : m_language(language), m_cardCounts{std::clamp(inputCards, 0, kMaxCards),
                                         std::clamp(outputCards, 0, kMaxCards)},
      m_cardsCut(inputCards > kMaxCards || outputCards > kMaxCards), m_entries(std::move(entries))
{
    if (m_cardsCut) {
        qWarning("hardware upgrade: %d input and %d output cards offered; a start frame names at "
                 "most %d of a kind",
                 inputCards, outputCards, kMaxCards);
    }
}

int HardwareUpgradeChoice::CardCount(int kind) const
{
    return kind == kInputKind || kind == kOutputKind ? m_cardCounts[std::size_t(kind)] : 0;
}

// Kind must already be valid, since it indexes the entries unchecked. For monitor and sync cards
// the count is 0, so no flag is written.
void HardwareUpgradeChoice::SetCards(int kind, bool taken)
{
    std::array<std::uint8_t, 15>& flags = m_entries[std::size_t(kind)].cardFlags;
    std::fill_n(flags.begin(), CardCount(kind), std::uint8_t(taken ? 1 : 0));
}

void HardwareUpgradeChoice::SetKind(int kind, bool checked)
{
    if (!IsValidKind(kind)) {
        return;
    }
    m_entries[std::size_t(kind)].selected = checked ? 1 : 0;
    SetCards(kind, checked);
    // Unchecking stops here, which allows a state with no kind checked; RefusalKey then refuses
    // it.
    if (!checked) {
        return;
    }
    for (int other = 0; other < kUpgradeCardKinds; ++other) {
        if (other != kind) {
            m_entries[std::size_t(other)].selected = 0;
            SetCards(other, false);
        }
    }
}

void HardwareUpgradeChoice::SetFile(int kind, const QString& path)
{
    if (IsValidKind(kind)) {
        m_entries[std::size_t(kind)].filePath = path;
    }
}

void HardwareUpgradeChoice::SetCard(int kind, int card, bool taken)
{
    // The count also turns away every card of the monitor and sync kinds, since theirs is 0. With
    // 4 input cards, card 3 is the last one accepted.
    if (IsValidKind(kind) && card >= 0 && card < CardCount(kind)) {
        m_entries[std::size_t(kind)].cardFlags[std::size_t(card)] = taken ? 1 : 0;
    }
}

QString HardwareUpgradeChoice::MissingFileKey() const
{
    for (int kind = 0; kind < kUpgradeCardKinds; ++kind) {
        const UpgradeFileEntry& entry = m_entries[std::size_t(kind)];
        // isFile is false for a folder as well as for a path that does not exist.
        if (entry.selected != 0 && !QFileInfo(entry.filePath).isFile()) {
            return QLatin1String(kMissingFileKeys[kind]);
        }
    }
    return QString();
}

QString HardwareUpgradeChoice::RefusalKey() const
{
    // The file comes first: a checked kind lacking both file and cards gets the file's message.
    const QString missing = MissingFileKey();
    if (!missing.isEmpty()) {
        return missing;
    }
    const bool anyCard =
        std::any_of(m_entries.cbegin(), m_entries.cend(), [this](const UpgradeFileEntry& entry) {
            // any_of passes references into the array itself, so the distance from its start is
            // the kind.
            const int kind = static_cast<int>(&entry - m_entries.data());
            // The monitor and sync cards take the file all or none, with their kind's check.
            return entry.selected != 0 && (kind > kOutputKind || entry.HasCards());
        });
    return anyCard ? QString() : kUpgradeCardNotChosenText;
}
