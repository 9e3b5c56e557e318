#include "app/ConsoleWiring.h"
#include "setup/dialogs/CNavigationSheet.h"
#include "shell/frame/CMainFrame.h"

SetupController::SetupDialogs ConsoleWiring::SetupDialogsOver(const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    SetupController::SetupDialogs dialogs;
    dialogs.wizard = [frame](const WizardRun& run) {
        return CNavigationSheet::Run(run, frame);
    };
    // The window zoom dialog is still to come: until then the step closes at once, as the
    // dialog's Cancel does, and the windows stay as the wizard placed them.
    dialogs.zoom = [](int, WizardSettings&, const std::function<void()>&) {
    };
    return dialogs;
}
