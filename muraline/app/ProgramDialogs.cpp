#include "app/ProgramDialogs.h"

#include "setup/CBCGCommunicateDlg.h"
#include "shell/accounts/CAdminManagerDlg.h"
#include "shell/accounts/UserConfig.h"
#include "wall/view/COtherApplyModeChoiceDlg.h"

namespace ProgramDialogs {

bool Communication(int language, CSerialPort& serialPort, CommunicationChoice& choice,
                   QWidget* parent)
{
    CBCGCommunicateDlg dialog(language, serialPort, choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    choice = dialog.Choice();
    return true;
}

void Accounts(int language, QWidget* parent)
{
    CAdminManagerDlg dialog(UserConfig(UserConfig::DefaultPath()), language, parent);
    dialog.exec();
}

std::optional<int> OtherScreenMode(int language, int currentMode, QWidget* parent)
{
    COtherApplyModeChoiceDlg dialog(language, currentMode, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Mode();
}

} // namespace ProgramDialogs
