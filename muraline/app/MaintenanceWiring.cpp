/*
 * Builds the table of callbacks through which the maintenance commands open their dialogs and
 * reach the running console. Callbacks that open a window take the main frame as its parent, while
 * those that touch the wall keep parts.console, a function asked anew at each call. That function
 * may give null until the console is built, so its users have an answer for that case: false, zero
 * or no action. Building the table opens nothing; a dialog appears when its callback is called,
 * and the frame must still exist then.
 */
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "link/protocol/TransferRun.h"
#include "maintenance/dialogs/CBCGPDebugRegsDlg.h"
#include "maintenance/dialogs/CBCGPReadREGDlg.h"
#include "maintenance/dialogs/CBCGPTestDlg.h"
#include "maintenance/dialogs/CBCGPTestSystemDlg.h"
#include "maintenance/dialogs/CEchoIPConfigDlg.h"
#include "maintenance/dialogs/CFPGATemperatureMonDlg.h"
#include "maintenance/dialogs/CHardwareUpgradeDlg.h"
#include "maintenance/dialogs/CMonitorModeSettingDlg.h"
#include "maintenance/dialogs/CPGMVersionInfoDlg.h"
#include "maintenance/dialogs/CProgressDlg.h"
#include "maintenance/dialogs/CRealProgressDlg.h"
#include "maintenance/dialogs/CTestSoftwareDlg.h"
#include "shell/accounts/CUserPasswordDlg.h"
#include "shell/accounts/Credentials.h"
#include "shell/frame/CMainFrame.h"
#include "wall/session/WallSession.h"
#include "wall/view/CMURALINEView.h"

#include <QFileDialog>
#include <QPointer>

MaintenanceDialogs ConsoleWiring::MaintenanceDialogsOver(const ProgramParts& parts)
{
    // The callbacks capture this pointer by value, so they depend on the frame itself and not on
    // parts, which need not live past this call.
    CMainFrame* frame = &parts.frame;
    MaintenanceDialogs dialogs;
    dialogs.versionDialog = [frame](const VersionReport& report) {
        CPGMVersionInfoDlg::Run(report, frame);
    };
    // The model code of the signature is left unnamed because the dialog goes by the language and
    // the test record alone.
    dialogs.deviceTest = [frame](int language, ModelCode, const DeviceTestRecord& record) {
        CTestSoftwareDlg::Run(language, record, frame);
    };
    dialogs.progressWait = [frame](int language, int position, int minimum, int maximum) {
        CProgressDlg::Run(language, position, minimum, maximum, frame);
    };
    dialogs.temperature.monitor = [frame](TemperatureMonitor& monitor, int language) {
        CFPGATemperatureMonDlg::Run(monitor, language, frame);
    };
    // The echo's pane and repaint reach the console once it is built.
    dialogs.temperature.showEcho = [console = parts.console](bool echoOn) {
        Console* built = console();
        if (built == nullptr) {
            return false;
        }
        // The switch is set before the pane is updated, and PaneShown is read last, so the answer
        // tells whether the pane is shown after the update, not what was asked for. Before the
        // console exists the answer is false, the same as for a pane that is not shown.
        built->Preview().SetLivePreview(echoOn);
        built->Preview().UpdateDisplayPane();
        built->View().update();
        return built->Preview().PaneShown();
    };
    dialogs.temperature.showStatus = [frame](const QString& text) {
        frame->ShowStatusMessage(text);
    };
    dialogs.tests.testWindow = [frame](int language) {
        CBCGPTestDlg::Run(language, frame);
    };
    dialogs.tests.testSystem = [frame, console = parts.console](int language) {
        return CBCGPTestSystemDlg::Run(
            language,
            [console](int kind, int choice) {
                // The console is looked up at each pattern choice instead of once when the dialog
                // opens; a choice made without a console is dropped.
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
        // Cancel gives an empty name, which the caller must tell apart from a path.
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
    // A reference, so that the assignments below land in the table that is returned; a copy would
    // lose them.
    TransferDialogs& transfers = dialogs.transfers;
    transfers.servicePassword = [frame](int language) {
        CUserPasswordDlg dialog(language, Credentials::DefaultPath(), frame);
        return dialog.exec() == QDialog::Accepted;
    };
    // Shared by the open and save dialogs; each callback keeps its own copy because this local
    // ends with the function.
    const QString backupFilter = QStringLiteral("Backup data file(*.bin)");
    transfers.openFile = [frame, backupFilter](const QString& folder) {
        return QFileDialog::getOpenFileName(frame, QString(), folder, backupFilter);
    };
    // The dialog adds ".bin" to a name typed without it, so that the overwrite question is asked
    // of the file that is written.
    transfers.saveFile = [frame, backupFilter](const QString& folder) {
        QFileDialog dialog(frame, QString(), folder, backupFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("bin"));
        // The list is checked before constFirst, which must not be called on an empty list. Cancel
        // gives an empty string, as it does for openFile.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst()
                   : QString();
    };
    transfers.hardwareUpgrade = [frame](HardwareUpgradeChoice& choice) {
        return CHardwareUpgradeDlg::Run(choice, frame);
    };
    // One progress window for the whole run, following the one transfer run.
    transfers.progress = [frame, window = QPointer<CRealProgressDlg>()](
                             TransferRun& run, const TransferWindow& setup) mutable {
        // The callback keeps the window between calls, and QPointer turns null if the window is
        // destroyed, for instance along with its parent frame. FollowTransfer runs only for a new
        // window, so a second transfer does not connect it twice; this relies on each call passing
        // the same run object.
        if (window.isNull()) {
            window = new CRealProgressDlg(frame);
            FollowTransfer(*window, run);
        }
        window->m_language = setup.language;
        // Without a model code in the setup, a reused window keeps the one from the call before.
        if (setup.modelCode) {
            window->m_modelCode = *setup.modelCode;
        }
        // A reused window still holds the last position, so it is set back to the bottom of the 0
        // to 100 range. All fields must be set before exec, which returns only when the window
        // closes.
        window->m_position = 0;
        window->m_rangeMin = 0;
        window->m_rangeMax = 100;
        window->m_modeText = setup.modeText;
        window->exec();
    };
    dialogs.upgradeWall.inputCardCount = [console = parts.console] {
        Console* built = console();
        if (built == nullptr) {
            return 0;
        }
        const WallSession& session = built->Session();
        // The count is that of the root texts in the source tree now in use, so a tree with 5
        // roots gives 5.
        return static_cast<int>(session.SourceTrees().RootTexts(session.GetSourceTreeId()).size());
    };
    dialogs.upgradeWall.deviceWindowCount = [console = parts.console] {
        Console* built = console();
        // Zero stands both for an empty window list and for a console that is not built yet.
        return built != nullptr ? built->Session().Wall().m_pWindowList->Count() : 0;
    };
    dialogs.upgradeWall.clearWindows = [console = parts.console] {
        if (Console* built = console()) {
            built->Session().Wall().ClearWindows();
            // Schedules a repaint after the model has changed, as the view could otherwise go on
            // showing the cleared windows.
            built->View().update();
        }
    };
    dialogs.replayUserModes = [console = parts.console] {
        if (Console* built = console()) {
            built->Scenes().Timers().StartUserModeReplay();
        }
    };
    return dialogs;
}
