/*
 * Starts the program in a fixed order and takes it down again. The constructor installs what the
 * first windows need, InitInstance prepares the folder, asks for the login and builds the frame
 * and then the console, and Run enters the event loop. InitInstance has to return Running before
 * the frame and console exist, so the termination handler, connected from the constructor on,
 * allows for their absence.
 */
#include "app/CMURALINEApp.h"

#include "FileDialogColumns.h"
#include "MessageBoxSeam.h"
#include "ProgramFolder.h"
#include "QtTranslations.h"
#include "WidgetMessageBox.h"
#include "app/ApplicationIdentity.h"
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "app/MainFrameServices.h"
#include "app/TerminationSignals.h"
#include "commands/CommandRegistry.h"
#include "core/DeviceEvents.h"
#include "preedit/LiveModeCommands.h"
#include "profile/DeviceSession.h"
#include "scenes/ScenePersistence.h"
#include "screens/dialogs/ScreenDialogs.h"
#include "shell/accounts/CUserLoginDlg.h"
#include "shell/accounts/Credentials.h"
#include "shell/accounts/UserConfig.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/MainFrameModelUi.h"
#include "shell/language/AppConfig.h"
#include "sources/dialogs/VgaAutoDialogs.h"
#include "wall/view/CMURALINEView.h"

#include <QDialog>
#include <QScreen>
#include <QSettings>

CMURALINEApp::CMURALINEApp(int& argc, char** argv)
    : QApplication(argc, argv), m_persistence(std::make_unique<ScenePersistence>()),
      m_commands(std::make_unique<CommandRegistry>())
{
    ApplicationIdentity::Apply();
    // Set before InitInstance, whose folder error is already shown through this handler.
    MessageBoxSeam::SetHandler(MessageBoxSeam::ShowWidgetMessageBox);
    FileDialogColumns::Install(this);
    m_termination = std::make_unique<TerminationSignals>();
    connect(m_termination.get(), &TerminationSignals::Requested, this,
            &CMURALINEApp::OnTerminationRequested);
}

CMURALINEApp::~CMURALINEApp()
{
    // The live-mode commands leave the registry before the console goes.
    m_liveMode.reset();
    // Members are destroyed in reverse order of declaration, which would take the console before
    // the live-mode commands; the two resets turn that round.
    m_console.reset();
}

CMURALINEApp::Start CMURALINEApp::InitInstance()
{
    QString error;
    // The folder is settled first, because the workspace file below is looked up in it.
    if (!ProgramFolder::Initialise(arguments(), &error)) {
        MessageBoxSeam::Request request;
        request.caption = QStringLiteral("MURALINE");
        request.text = error;
        request.type = MessageBoxSeam::MB_ICONERROR;
        MessageBoxSeam::Show(request);
        return Start::Failed;
    }

    // Applied ahead of the login, so that Qt's own texts in that dialog are already in the
    // configured language.
    QtTranslations::Apply(AppConfig::LanguageNumber());
    CUserLoginDlg login(UserConfig(UserConfig::DefaultPath()), Credentials::DefaultPath(),
                        AppConfig::LanguageNumber());
    if (login.exec() != QDialog::Accepted) {
        return Start::Cancelled;
    }

    // The workspace keeps the frame's layout between runs, under the base section "Settings".
    m_workspace = std::make_unique<QSettings>(
        ProgramFolder::FilePath(QStringLiteral("Workspace.ini")), QSettings::IniFormat);
    // The group is left open, so the frame's keys land under it without naming it.
    m_workspace->beginGroup(QStringLiteral("Settings"));

    m_mainFrame = std::make_unique<CMainFrame>(login.LoggedInType(), m_workspace.get());
    m_mainFrame->LoadWorkspaceState();
    m_modelUi = std::make_unique<MainFrameModelUi>(*m_mainFrame);
    m_screenDialogs = std::make_unique<ScreenDialogs>(m_mainFrame.get());
    m_frameServices = std::make_unique<MainFrameServices>(*m_mainFrame);
    m_vgaDialogs = std::make_unique<VgaAutoDialogs>(m_mainFrame.get());
    // The console does not exist yet, so the parts carry a function that looks it up when called
    // instead of a pointer, which would be null for good.
    const ProgramParts parts{*m_mainFrame,
                             *m_frameServices,
                             *m_persistence,
                             *m_commands,
                             *m_vgaDialogs,
                             m_edidBurnSelection,
                             {m_modelUi.get(), m_screenDialogs.get()},
                             [this] {
                                 return m_console.get();
                             }};
    m_mainFrame->AttachCommands(*m_commands);
    // Puts the console into m_console, which the lines below use, and returns the live-mode
    // commands separately.
    m_liveMode = ConsoleWiring::BuildConsole(parts, m_console);
    connect(&m_console->Device().Events(), &DeviceEvents::languageChanged, this,
            [](int language) { QtTranslations::Apply(language); });
    m_screenDialogs->SetLinkOpenQuery(
        [this] { return m_console->Session().Device().Sender().IsLinkOpen(); });
    // Without a window manager a maximised window keeps its own size: start at the full screen.
    m_mainFrame->setGeometry(primaryScreen()->availableGeometry());
    m_mainFrame->showMaximized();
    return Start::Running;
}

void CMURALINEApp::OnTerminationRequested()
{
    // Dialogs open over dialogs are few; the bound only guards against one that will not go.
    constexpr int kMostDialogs = 32;
    QWidget* last = nullptr;
    for (int i = 0; i < kMostDialogs; ++i) {
        // Asked afresh on each pass, as dismissing one dialog uncovers the next: with a message
        // box over a dialog, the first pass rejects the box, the second the dialog and the third
        // finds none. The same widget twice running has refused to go, and the loop gives up.
        QWidget* modal = activeModalWidget();
        if (modal == nullptr || modal == last) {
            break;
        }
        last = modal;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }
    // Null while the login is still open.
    if (m_mainFrame) {
        m_mainFrame->CloseWithoutQuestion();
    }
    // Makes the event loop return 0, which Run passes on as the exit code.
    exit(0);
}

int CMURALINEApp::Run()
{
    return exec();
}
