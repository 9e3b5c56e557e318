/*
 * Sets up the main window around an MDI area, puts a view into its child frame and carries the
 * window's layout from one run to the next. closeEvent writes geometry and state to the workspace,
 * and LoadWorkspaceState reads them back under the same two keys. With a null workspace nothing is
 * stored or restored.
 */
#include "CMainFrame.h"

#include "AppConfig.h"
#include "CAboutDlg.h"
#include "CChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QSettings>

namespace {

const QString kGeometryKey = QStringLiteral("MainFrameGeometry");
const QString kStateKey = QStringLiteral("MainFrameState");

} // namespace

CMainFrame::CMainFrame(int userType, QSettings* workspace, QWidget* parent)
    : QMainWindow(parent), m_userType(userType), m_workspace(workspace),
      m_mdiArea(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("MURALINE"));
    setCentralWidget(m_mdiArea);

    auto* about = new QAction(QStringLiteral("&About MURALINE..."), this);
    about->setObjectName(QString::number(ID_APP_ABOUT));
    connect(about, &QAction::triggered, this, &CMainFrame::OnAppAbout);
    menuBar()->addMenu(QStringLiteral("&Help"))->addAction(about);
}

CChildFrame* CMainFrame::AttachView(QWidget* view)
{
    m_childFrame = new CChildFrame(view);
    m_mdiArea->addSubWindow(m_childFrame);
    m_childFrame->show();
    return m_childFrame;
}

bool CMainFrame::LoadWorkspaceState()
{
    // The geometry key alone decides whether a layout counts as stored.
    if (m_workspace == nullptr || !m_workspace->contains(kGeometryKey)) {
        return false;
    }
    restoreGeometry(m_workspace->value(kGeometryKey).toByteArray());
    restoreState(m_workspace->value(kStateKey).toByteArray());
    return true;
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialog(AppConfig::LanguageNumber(), this);
    dialog.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_workspace != nullptr) {
        m_workspace->setValue(kGeometryKey, saveGeometry());
        m_workspace->setValue(kStateKey, saveState());
        // Writes the settings out now instead of waiting for the event loop, which may end with
        // this window.
        m_workspace->sync();
    }
    QMainWindow::closeEvent(event);
}
