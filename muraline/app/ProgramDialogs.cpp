#include "app/ProgramDialogs.h"

#include "setup/CBCGCommunicateDlg.h"
#include "shell/accounts/CAdminManagerDlg.h"
#include "shell/accounts/UserConfig.h"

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

} // namespace ProgramDialogs
