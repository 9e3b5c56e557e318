/*
 * Builds the last wizard pages: one source list per window, and the list of places the finished
 * wall can be saved into. The source page turns the one-based sources of the shared record into
 * list positions and hands the chosen positions to PresetSources::Next. The save page writes
 * nothing to the record; its choice is read through Selected.
 */
#include "setup/dialogs/NavigationEndPages.h"

#include "models/WizardRecord.h"
#include "setup/PresetSources.h"
#include "setup/SaveTargets.h"
#include "setup/WizardFlow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr std::array<int, 3> kSourceLabels = {1154, 1155, 1156};

// Without the language file's entries the page still offers every place it can save into.
QStringList FallbackTargets(ModelCode model)
{
    // Two groups are named here: group 1 is the user mode, any other the scene files.
    return SaveTargets::Entries(
        2,
        [](int group) {
            return group == 1 ? QStringLiteral("Save as user mode") : QStringLiteral("Scene file ");
        },
        model);
}

} // namespace

CNavPresetWindowSourceDlg::CNavPresetWindowSourceDlg(int dialog, int windows,
                                                     const QStringList& sources,
                                                     NavigationState& state)
    : NavigationPage(dialog, state), m_windows(windows)
{
    auto* form = new QFormLayout(this);
    // windows may be at most 3, the size of kLists, kSourceLabels and m_lists.
    for (int window = 0; window < windows; ++window) {
        const auto index = static_cast<std::size_t>(window);
        m_lists[index] = MakeControl<QComboBox>(kLists[index]);
        m_lists[index]->addItems(sources);
        form->addRow(
            MakeControl<QLabel>(kSourceLabels[index], QStringLiteral("Window %1:").arg(window + 1)),
            m_lists[index]);
    }
}

void CNavPresetWindowSourceDlg::Load()
{
    // The braces build a vector from an iterator range, so just the labels this page created are
    // given texts.
    ApplyTexts({kSourceLabels.begin(), kSourceLabels.begin() + m_windows});
    for (int window = 0; window < m_windows; ++window) {
        QComboBox* list = m_lists[static_cast<std::size_t>(window)];
        // Sources are stored from 1, list positions count from 0: a stored 3 selects index 2, and
        // a stored 0 gives -1, which falls back to index 0.
        const int position =
            m_state.record
                .words[static_cast<std::size_t>(WizardRecord::kFirstWindowSource + window)] -
            1;
        // A stored source the list does not have starts on the first entry.
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : 0);
    }
}

int CNavPresetWindowSourceDlg::Store()
{
    // Slots of windows this page does not have stay 0.
    std::array<int, 3> selected = {0, 0, 0};
    for (int window = 0; window < m_windows; ++window)
        selected[static_cast<std::size_t>(window)] =
            m_lists[static_cast<std::size_t>(window)]->currentIndex();
    // Copied before Next works on the record, so that LeaveWithSources gets the former settings as
    // well as the outcome.
    const WizardSettings before = m_state.record;
    // The lists were filled with the same sources, so the length of the first one stands for all
    // of them.
    const PresetSources::Outcome outcome = PresetSources::Next(
        m_state.record, m_windows, selected, static_cast<int>(m_lists[0]->count()));
    return LeaveWithSources(outcome, before, m_windows);
}

int CNavPresetWindowSourceDlg::Following() const
{
    return WizardFlow::kSave;
}

CNavigationSaveDlg::CNavigationSaveDlg(int selected, NavigationState& state)
    : NavigationPage(WizardFlow::kSave, state), m_selected(selected)
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeControl<QLabel>(-1, QStringLiteral("Save to:")));
    m_list = MakeControl<QComboBox>(IDC_TARGET);
    layout->addWidget(m_list, 1);
}

void CNavigationSaveDlg::Load()
{
    ApplyTexts({-1});
    const QString section = LanguageSection();
    QStringList entries = SaveTargets::Entries(
        Texts().GetLangInt(1, section),
        [&](int group) {
            return Texts().GetLangString(section, QStringLiteral("Param1_%1").arg(group));
        },
        m_state.model);
    // Fewer than two entries is taken to mean that the language file lacks this section, and the
    // built-in names replace the whole list.
    if (entries.size() < 2)
        entries = FallbackTargets(m_state.model);
    m_list->addItems(entries);
    // The position from the last run may lie beyond this model's list; the first entry is then
    // selected.
    m_list->setCurrentIndex(m_selected >= 0 && m_selected < m_list->count() ? m_selected : 0);
}

int CNavigationSaveDlg::Store()
{
    // No page follows, so success is reported with this page's own dialog number; -1 means that
    // nothing is selected.
    return Selected() >= 0 ? WizardFlow::kSave : -1;
}

int CNavigationSaveDlg::Selected() const
{
    return m_list->currentIndex();
}
