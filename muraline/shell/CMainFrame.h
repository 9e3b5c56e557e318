#pragma once

#include <QMainWindow>

class CChildFrame;
class QMdiArea;
class QSettings;

// The main window: holds the one child frame with the view, and keeps its own layout in the
// workspace between runs.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int ID_APP_ABOUT = 57664;

    // userType is the rights level of the login that opened the program.
    CMainFrame(int userType, QSettings* workspace, QWidget* parent = nullptr);

    int UserType() const { return m_userType; }

    // Puts the view into the child frame, which is shown maximised.
    CChildFrame* AttachView(QWidget* view);

    // Restores the frame's layout from the workspace; false when nothing was stored.
    bool LoadWorkspaceState();

public slots:
    void OnAppAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int m_userType;
    QSettings* m_workspace;
    QMdiArea* m_mdiArea;
    CChildFrame* m_childFrame = nullptr;
};
