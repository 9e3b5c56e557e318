#pragma once

#include "sources/edid/EdidBurnSelection.h"

#include <QApplication>

#include <memory>

class CMainFrame;
class CommandRegistry;
class Console;
class LiveModeCommands;
class MainFrameModelUi;
class MainFrameServices;
class QSettings;
class ScreenDialogs;
class TerminationSignals;
class ViewPersistence;
class VgaAutoDialogs;

// The application: the login before any window, then the workspace and the main frame with its
// one view.
class CMURALINEApp : public QApplication
{
    Q_OBJECT

public:
    CMURALINEApp(int& argc, char** argv);
    ~CMURALINEApp() override;

    enum class Start
    {
        Running,   // the main frame is shown
        Cancelled, // the login was not made: the program ends quietly
        Failed,    // the data folder could not be prepared (the user was told)
    };

    Start InitInstance();

    // Runs the event loop and returns the exit code.
    int Run();

private:
    // A SIGTERM or SIGINT: the open dialogs are dismissed and the frame closes without the quit
    // question, saving what a close saves; the event loop ends with 0, and the console saves its
    // names and state and closes its links as it goes.
    void OnTerminationRequested();

    std::unique_ptr<TerminationSignals> m_termination;
    // Outlives the frame, whose view saves its names and state through it when it is destroyed.
    std::unique_ptr<ViewPersistence> m_persistence;
    // Every command's handler and state; outlives the frame that routes to it and shows its states.
    std::unique_ptr<CommandRegistry> m_commands;
    std::unique_ptr<QSettings> m_workspace;
    std::unique_ptr<MainFrameServices> m_frameServices;
    std::unique_ptr<CMainFrame> m_mainFrame;
    // The frame as the models change it, installed for them while the frame lives.
    std::unique_ptr<MainFrameModelUi> m_modelUi;
    // The models' screen dialogs, handed to the console's model objects.
    std::unique_ptr<ScreenDialogs> m_screenDialogs;
    // The VGA adjustment dialogs, kept for the run; the view's position reports reach them, so
    // they outlive it.
    std::unique_ptr<VgaAutoDialogs> m_vgaDialogs;
    std::unique_ptr<LiveModeCommands> m_liveMode;
    // The session saves its names from the frame's trees when it goes, so the console is
    // destroyed first, while the frame is whole.
    std::unique_ptr<Console> m_console;
    // The EDID burn dialog's last send, kept for the run: the next opening starts from its sizes.
    EdidBurnSelection m_edidBurnSelection;
};
