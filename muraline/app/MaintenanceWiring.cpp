#include "app/ConsoleWiring.h"
#include "maintenance/dialogs/CPGMVersionInfoDlg.h"
#include "maintenance/dialogs/CProgressDlg.h"
#include "shell/frame/CMainFrame.h"

MaintenanceDialogs ConsoleWiring::MaintenanceDialogsOver(const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    MaintenanceDialogs dialogs;
    dialogs.versionDialog = [frame](const VersionReport& report) {
        CPGMVersionInfoDlg::Run(report, frame);
    };
    dialogs.progressWait = [frame](int language, int position, int minimum, int maximum) {
        CProgressDlg::Run(language, position, minimum, maximum, frame);
    };
    return dialogs;
}
