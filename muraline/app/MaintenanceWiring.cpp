#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "maintenance/dialogs/CBCGPDebugRegsDlg.h"
#include "maintenance/dialogs/CBCGPReadREGDlg.h"
#include "maintenance/dialogs/CBCGPTestDlg.h"
#include "maintenance/dialogs/CBCGPTestSystemDlg.h"
#include "maintenance/dialogs/CEchoIPConfigDlg.h"
#include "maintenance/dialogs/CFPGATemperatureMonDlg.h"
#include "maintenance/dialogs/CMonitorModeSettingDlg.h"
#include "maintenance/dialogs/CPGMVersionInfoDlg.h"
#include "maintenance/dialogs/CProgressDlg.h"
#include "maintenance/dialogs/CTestSoftwareDlg.h"
#include "shell/frame/CMainFrame.h"
#include "wall/view/CMURALINEView.h"

#include <QFileDialog>

MaintenanceDialogs ConsoleWiring::MaintenanceDialogsOver(const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    MaintenanceDialogs dialogs;
    dialogs.versionDialog = [frame](const VersionReport& report) {
        CPGMVersionInfoDlg::Run(report, frame);
    };
    dialogs.deviceTest = [frame](int language, ModelCode model, const DeviceTestRecord& record) {
        CTestSoftwareDlg::Run(language, model, record, frame);
    };
    dialogs.progressWait = [frame](int language, int position, int minimum, int maximum) {
        CProgressDlg::Run(language, position, minimum, maximum, frame);
    };
    dialogs.temperature.monitor = [frame](TemperatureMonitor& monitor, int language) {
        CFPGATemperatureMonDlg::Run(monitor, language, frame);
    };
    // The echo's pane and repaint reach the console once it is built.
    dialogs.temperature.showEcho = [console = parts.console](bool echoOn) {
        if (Console* built = console()) {
            built->Preview().SetLivePreview(echoOn);
            built->Preview().UpdateDisplayPane();
            built->View().update();
        }
    };
    dialogs.tests.testWindow = [frame](int language) {
        CBCGPTestDlg::Run(language, frame);
    };
    dialogs.tests.testSystem = [frame, console = parts.console](int language) {
        return CBCGPTestSystemDlg::Run(
            language,
            [console](int kind, int choice) {
                if (Console* built = console()) {
                    built->Osd().OnTestPattern(kind, choice);
                }
            },
            frame);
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
    dialogs.echo.address = [frame](int language) {
        return CEchoIPConfigDlg::Run(language, frame);
    };
    dialogs.monitorMode.mode = [frame](int language, int mode,
                                       const std::function<void(int)>& choose) {
        return CMonitorModeSettingDlg::Run(language, mode, choose, frame);
    };
    return dialogs;
}
