/*
 * Builds each dialog on the stack, runs it modally and returns once it is closed.
 */
#include "ProgramDialogs.h"

#include "CAdminManagerDlg.h"
#include "CBCGCommunicateDlg.h"
#include "UserConfig.h"

namespace ProgramDialogs {

bool Communication(int language, CSerialPort& serialPort, CommunicationChoice& choice,
                   QWidget* parent)
{
    CBCGCommunicateDlg dialog(language, serialPort, choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Reached on acceptance only; any other ending has returned false before this copy.
    choice = dialog.Choice();
    return true;
}

void Accounts(int language, QWidget* parent)
{
    CAdminManagerDlg dialog(UserConfig(UserConfig::DefaultPath()), language, parent);
    dialog.exec();
}

} // namespace ProgramDialogs
