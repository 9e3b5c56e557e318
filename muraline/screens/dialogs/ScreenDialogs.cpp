/*
 * Runs the dialog that belongs to a kind and replaces the caller's values only after OK. Two kinds
 * have a dialog of their own; the others are looked up among the screen members and share the size
 * dialog.
 */
#include "screens/dialogs/ScreenDialogs.h"

#include "screens/dialogs/CBCGPScreenConfigDlg.h"
#include "screens/dialogs/CBCGPScreenSizeDlg.h"
#include "screens/dialogs/CScreenParamConfigDlg.h"
#include "screens/rules/ScreenMembers.h"

namespace {

// Shows the dialog built from args; on OK its values replace values.
template <class Dialog, class... Args>
bool Run(ScreenDialogValues& values, Args&&... args)
{
    // values comes in twice, as the target and among args, so the dialog is built from it before
    // it is overwritten.
    Dialog dialog(std::forward<Args>(args)...);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    values = dialog.Values();
    return true;
}

} // namespace

bool ScreenDialogs::RunModal(ScreenDialogKind kind, int language, ScreenDialogValues& values)
{
    if (kind == ScreenDialogKind::CBCGPScreenConfigDlg) {
        return Run<CBCGPScreenConfigDlg>(values, language, values, m_parent);
    }
    if (kind == ScreenDialogKind::CScreenParamConfigDlg) {
        return Run<CScreenParamConfigDlg>(values, language, values, m_linkOpen, m_parent);
    }
    const ScreenMember* member = ScreenMembers::Find(kind);
    if (member == nullptr) {
        return false;
    }
    return Run<CBCGPScreenSizeDlg>(values, *member, language, values, m_parent);
}
