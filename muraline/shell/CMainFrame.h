#pragma once

#include "FrameLabels.h"
#include "LanguageText.h"

#include <QMainWindow>

class CaptionBar;
class CChildFrame;
class FrameStatusBar;
class QActionGroup;
class QMdiArea;
class QSettings;
class Ribbon;

// The main window: the ribbon, the status and caption bars, the one child frame with the view.
// It holds no device state; the view drives it through the ribbon, the bars and the labels it
// renames on a language switch. Ribbon commands the frame does not handle itself leave through
// RibbonCommand for the view's handlers.
class CMainFrame : public QMainWindow, public FrameLabels
{
    Q_OBJECT

public:
    static constexpr int ID_APP_ABOUT = 57664;
    static constexpr int AFX_IDW_RIBBON_BAR = 59398;
    static constexpr int AFX_IDW_STATUS_BAR = 59393;
    static constexpr int ID_CAPTION_BAR = 32873;
    // Status bar elements.
    static constexpr int ID_STATUS_LINK_LABEL = 33260;
    static constexpr int ID_STATUS_LINK_PICTURE = 33261;
    static constexpr int ID_STATUS_LINK_STATE = 33262;
    static constexpr int ID_STATUS_USER_MODE = 33263;

    // userType is the rights level of the login that opened the program; the look comes from the
    // workspace (which may be null), the language from "Config.ini".
    CMainFrame(int userType, QSettings* workspace, QWidget* parent = nullptr);

    int UserType() const { return m_nUserType; }
    int Language() const { return m_nLanguage; }
    int AppLook() const { return m_nAppLook; }
    // The view's current model code, kept here for the context menus.
    int ModelCode() const { return m_nModelCode; }
    void SetModelCode(int modelCode) { m_nModelCode = modelCode; }

    Ribbon* RibbonBar() const { return m_wndRibbonBar; }
    FrameStatusBar* StatusBar() const { return m_wndStatusBar; }
    CaptionBar* CaptionBarWidget() const { return m_wndCaptionBar; }

    // Puts the view into the child frame, which is shown maximised.
    CChildFrame* AttachView(QWidget* view);

    // Restores the frame's layout from the workspace; false when nothing was stored.
    bool LoadWorkspaceState();

    // Applies one of the five looks (33251 to 33255) and stores it in the workspace.
    void OnApplicationLook(int id);

signals:
    void RibbonCommand(int command);

public slots:
    void OnAppAbout();

protected:
    // Asks "QuitProgramText" first; only OK closes.
    void closeEvent(QCloseEvent* event) override;

private:
    void OnCreate();
    void CreateRibbon();
    void CreateStatusBar();
    void CreateCaptionBar();
    void OnRibbonCommand(int command);
    // The texts and radio mark of the look commands, in the language "Config.ini" names now.
    void UpdateLookCommands();
    void ReadLanguage();

    bool SelectLanguage(int language) override;
    void SetTitle(const QString& title) override;
    void SetCaptionBarText(const QString& text, Qt::Alignment alignment) override;
    void SetCategoryName(int category, const QString& name) override;
    void SetPanelName(int category, int panel, const QString& name) override;
    void RefillGridColours(const QStringList& names) override;
    void RecalcLayout() override;

    int m_nModelCode = 9;
    int m_nLanguage = 0;
    int m_nUserType;
    int m_nAppLook;
    LanguageText m_langText;
    QSettings* m_workspace;
    QString m_styleTemplate;
    Ribbon* m_wndRibbonBar = nullptr;
    QActionGroup* m_lookCommands = nullptr;
    FrameStatusBar* m_wndStatusBar = nullptr;
    CaptionBar* m_wndCaptionBar = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    CChildFrame* m_childFrame = nullptr;
};
