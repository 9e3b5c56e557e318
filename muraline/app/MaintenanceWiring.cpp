#include "app/ConsoleWiring.h"
#include "maintenance/dialogs/CBCGPDebugRegsDlg.h"
#include "maintenance/dialogs/CBCGPReadREGDlg.h"
#include "maintenance/dialogs/CPGMVersionInfoDlg.h"
#include "maintenance/dialogs/CProgressDlg.h"
#include "shell/frame/CMainFrame.h"

#include <QFileDialog>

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
    dialogs.registers.tool = [frame](RegisterTool& tool) {
        CBCGPDebugRegsDlg::Run(tool, frame);
    };
    dialogs.registers.dumpFile = [frame] {
        return QFileDialog::getSaveFileName(frame, QString(), QString(),
                                            QStringLiteral("file(*.txt)"));
    };
    dialogs.registers.dumpProgress = [frame](RegisterDumpRun& run, int language) {
        return CBCGPReadREGDlg::Run(run, language, frame);
    };
    return dialogs;
}
