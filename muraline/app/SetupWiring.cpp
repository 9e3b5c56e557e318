/*
 * Gives the setup controller its connect, wizard and zoom dialogs as callables that hold the main
 * frame as parent, so the frame must outlive them. The first two return the dialog's result, while
 * the zoom entry returns nothing.
 */
#include "app/ConsoleWiring.h"
#include "setup/dialogs/CNavigationConnectDlg.h"
#include "setup/dialogs/CNavigationSheet.h"
#include "setup/dialogs/CNavigationWindowZoomDlg.h"
#include "shell/frame/CMainFrame.h"

SetupController::SetupDialogs ConsoleWiring::SetupDialogsOver(const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    SetupController::SetupDialogs dialogs;
    dialogs.connect = [frame](int language, const QString& programFolder,
                              const NavigationConnect::Choice& start) {
        return CNavigationConnectDlg::Run(language, programFolder, start, frame);
    };
    dialogs.wizard = [frame](const WizardRun& run) {
        return CNavigationSheet::Run(run, frame);
    };
    dialogs.zoom = [frame](int language, WizardSettings& record,
                           const WindowZoom::PictureOf& picture,
                           const std::function<void()>& applyZoom) {
        // The dialog lives on the stack and exec blocks until it closes, so the references passed
        // in stay valid throughout. The result of exec is dropped: the caller learns of changes
        // only through the arguments.
        CNavigationWindowZoomDlg dialog(language, record, picture, applyZoom, frame);
        dialog.exec();
    };
    return dialogs;
}
