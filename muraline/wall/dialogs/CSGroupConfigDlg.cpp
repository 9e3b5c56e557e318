/*
 * Adapts the shared tour editor to groups of sources. The constructor turns sources and steps into
 * display rows for the base dialog and keeps its own copy of the source list. On OK the base calls
 * TakeSteps, which uses that copy to turn the rows back into typed steps, and Run hands them to
 * the caller with the name.
 */
#include "wall/dialogs/CSGroupConfigDlg.h"

#include <utility>

namespace {

const TourDialogSpec kSpec{CSGroupConfigDlg::IDD,
                           CSGroupConfigDlg::IDC_NAME_LABEL,
                           CSGroupConfigDlg::IDC_NAME,
                           CSGroupConfigDlg::IDC_SOURCES,
                           CSGroupConfigDlg::IDC_GROUP,
                           "SGroup Name：",
                           "Usable Souce",
                           "Source",
                           "Add Source",
                           "Edit Source",
                           "Delete Source"};

// The name a group takes when the opener gives none.
const QString kDefaultName = QStringLiteral("SGroup");

} // namespace

// The base is constructed before m_sources, so the rows must be built from input.sources and not
// from the member.
CSGroupConfigDlg::CSGroupConfigDlg(const SourceGroupEditorInput& input, QWidget* parent)
    : TourConfigDlg(kSpec, input.language, input.name.isEmpty() ? kDefaultName : input.name,
                    TourEditor::GroupChoices(input.sources),
                    TourEditor::GroupRows(input.steps, input.sources), input.mayApply, parent),
      m_sources(input.sources)
{}

bool CSGroupConfigDlg::TakeSteps(const QString& name, const TourEditorRows& rows)
{
    // Must use the same source list the rows were built from. On failure the former m_steps stay
    // and the editor remains open.
    auto steps = TourEditor::GroupSteps(name, rows, m_sources);
    if (!steps) {
        return false;
    }
    m_steps = std::move(*steps);
    return true;
}

std::optional<TourEdit<SourceTimeInfo>> CSGroupConfigDlg::Run(const SourceGroupEditorInput& input,
                                                              QWidget* parent)
{
    CSGroupConfigDlg dialog(input, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return TourEdit<SourceTimeInfo>{dialog.Name(), dialog.Steps()};
}
