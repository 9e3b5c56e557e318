#include "screens/dialogs/ScreenDialogs.h"

#include "screens/dialogs/CBCGPScreenSizeDlg.h"
#include "screens/rules/ScreenMembers.h"

bool ScreenDialogs::RunModal(ScreenDialogKind kind, int language, ScreenDialogValues& values)
{
    const ScreenMember* member = ScreenMembers::Find(kind);
    if (member == nullptr) {
        return false;
    }
    CBCGPScreenSizeDlg dialog(*member, language, values, m_parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    values = dialog.Values();
    return true;
}
