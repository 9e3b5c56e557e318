/*
 * Adapts the shared tour editor to loops of saved user modes. The constructor turns the opener's
 * modes and steps into display rows for the base dialog, which does the editing on those rows. On
 * OK the base calls TakeSteps to turn them back into typed steps, and Run hands these to the
 * caller with the name.
 */
#include "wall/dialogs/CLoopConfigDlg.h"

#include <utility>

namespace {

const TourDialogSpec kSpec{CLoopConfigDlg::IDD,
                           CLoopConfigDlg::IDC_NAME_LABEL,
                           CLoopConfigDlg::IDC_NAME,
                           CLoopConfigDlg::IDC_MODES,
                           CLoopConfigDlg::IDC_LOOP,
                           "Loop Name：",
                           "Usable Mode",
                           "Loop Mode",
                           "Add Layout",
                           "Edit Layout",
                           "Delete Layout"};

} // namespace

CLoopConfigDlg::CLoopConfigDlg(const LayoutLoopEditorInput& input, QWidget* parent)
    : TourConfigDlg(kSpec, input.language, input.name,
                    TourEditor::LoopChoices(input.userModes, input.savedFlags),
                    TourEditor::LoopRows(input.steps, input.userModes), input.mayApply, parent)
{}

// Called from the base's accept. Returning false keeps the editor open and leaves m_steps as it
// was, so steps are stored only when the whole conversion succeeds.
bool CLoopConfigDlg::TakeSteps(const QString& name, const TourEditorRows& rows)
{
    auto steps = TourEditor::LoopSteps(name, rows);
    if (!steps) {
        return false;
    }
    m_steps = std::move(*steps);
    return true;
}

std::optional<TourEdit<LayoutModeInfo>> CLoopConfigDlg::Run(const LayoutLoopEditorInput& input,
                                                            QWidget* parent)
{
    CLoopConfigDlg dialog(input, parent);
    // Closing the window counts as Cancel, so the caller gets no value rather than an empty loop.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return TourEdit<LayoutModeInfo>{dialog.Name(), dialog.Steps()};
}
