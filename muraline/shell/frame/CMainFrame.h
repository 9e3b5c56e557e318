#pragma once

#include "shell/frame/FrameElementNames.h"
#include "shell/language/FrameLabels.h"
#include "shell/language/LanguageText.h"
#include "wall/sources/FrameTree.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CButtonBCGPOutlookBarPane;
class CaptionBar;
class CDisplayOutlookPane;
class EdgeBlendingPane;
class CPreeditOutlookPane;
class CLoopViewBar;
class CommandRegistry;
class CChildFrame;
class FrameStatusBar;
class OutlookBar;
class OutlookBarPane;
class QActionGroup;
class QDockWidget;
class QMdiArea;
class QMenu;
class QSettings;
class QTreeWidget;
class QTreeWidgetItem;
class Ribbon;

// The main window: the ribbon, the status and caption bars, the one child frame with the view.
// It holds no device state; the view drives it through the ribbon, the bars and the labels it
// renames on a language switch. Ribbon commands the frame does not handle itself leave through
// RibbonCommand for the view's handlers; the commands of the outlook panes' buttons and of the
// outlook pages' context menus leave through PaneCommand. The view finds the trees by control id
// (FindTree) and connects to their own signals for what it does on a selection.
class CMainFrame : public QMainWindow, public FrameLabels, public FrameElementNames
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
    // The trees outlive the frame's own members while the window is torn down: their
    // notifications stop first.
    ~CMainFrame() override;

    int UserType() const { return m_nUserType; }
    // The frame's caption tables, in the language it was made or last relabelled in.
    const LanguageText& Captions() const { return m_langText; }
    int Language() const { return m_nLanguage; }
    int AppLook() const { return m_nAppLook; }
    // The view's current model code, kept here for the context menus.
    int ModelCode() const { return m_nModelCode; }
    void SetModelCode(int modelCode) { m_nModelCode = modelCode; }

    Ribbon* RibbonBar() const { return m_wndRibbonBar; }
    FrameStatusBar* StatusBar() const { return m_wndStatusBar; }
    CaptionBar* CaptionBarWidget() const { return m_wndCaptionBar; }

    // The "Shortcuts" bar; its pages are addressed by index (OutlookPages).
    OutlookBar* OutlookBarWidget() const { return m_wndOutlookBar; }
    OutlookBar* DisplayBar() const { return m_wndDisplayBar; }
    // The screen thumbnails of the display bar.
    CDisplayOutlookPane* DisplayPane() const { return m_wndDisplayPane; }
    OutlookBar* PreeditBar() const { return m_wndPreeditBar; }
    CPreeditOutlookPane* PreeditPane() const { return m_wndPreeditPane; }
    // Shows or hides a page of the "Shortcuts" bar without activating it.
    void ShowOutlookPage(int page, bool show);
    void ActivateOutlookPage(int page);
    void ShowDisplayBar(bool show);
    void ShowPreeditBar(bool show);
    bool IsDisplayBarVisible() const;
    bool IsPreeditBarVisible() const;
    // The tree of the "Shortcuts" bar with that control id, or null.
    QTreeWidget* FindTree(int id) const;
    // The button panes of pages 4, 5, 6 and 11.
    CButtonBCGPOutlookBarPane* InputButtons() const { return m_wndInputButtons; }
    OutlookBarPane* InputPaneA() const { return m_wndInputPaneA; }
    OutlookBarPane* InputPaneB() const { return m_wndInputPaneB; }
    OutlookBarPane* UserModeButtons() const { return m_wndUserModeButtons; }

    // The loop-mode combo box of the layout-loop page: its selected position (-1 when none), and
    // a position to select.
    int LoopModeSelection() const;
    void ShowLoopMode(int position);
    CLoopViewBar* LoopBar() const { return m_wndLoopBar; }
    CLoopViewBar* GroupBar() const { return m_wndGroupBar; }

    // The index from 0 of the user-mode button or entry under the last context menu; 0 when that
    // click missed.
    int ContextItem() const { return m_nContextItem; }
    // The tree item the last tree activation (TreeCommandIds) referred to, and whether its check
    // box was checked before the click; what the activation's handler acts on.
    const TreeItemPath& ActivatedItem() const { return m_activatedItem; }
    bool ActivatedWasChecked() const { return m_activatedWasChecked; }
    // Records item (and its check state before the click) as the activated one and runs command,
    // an activation of TreeCommandIds, through PaneCommand.
    void ActivateTreeItem(int command, const TreeItemPath& item, bool wasChecked = false);
    // The label built at the end of the last label edit of the editable source tree.
    const QString& LabelPrefix() const { return m_strLabelPrefix; }

    // The menu a right click at globalPos in the "Shortcuts" bar opens on its active page, or
    // null when the click shows none. Its actions carry their commands as data.
    std::unique_ptr<QMenu> BuildContextMenu(const QPoint& globalPos);

    // Routes the ribbon's and the panes' commands that the frame does not run itself
    // (RibbonCommand, PaneCommand) to the registry, and shows the registry's states on the ribbon
    // now and whenever the registry says they may have changed. The registry must outlive the
    // frame.
    void AttachCommands(CommandRegistry& registry);
    // Whether the frame runs the command itself (the looks, About, Exit, the "UI Style" menu)
    // rather than the registry.
    static bool HandlesCommand(int command);
    // Gives the ribbon's elements and the status bar's panes the states of the attached registry;
    // nothing before one is.
    void RefreshCommandStates();

    // Puts the view into the child frame, which is shown maximised.
    CChildFrame* AttachView(QWidget* view);

    // The link's picture and state text in the status bar: connected or not.
    void ShowLinkStatus(bool connected);
    // A passing message in the status bar.
    void ShowStatusMessage(const QString& text);

    // Restores the frame's layout from the workspace; false when nothing was stored.
    bool LoadWorkspaceState();

    // Applies one of the five looks (33251 to 33255) and stores it in the workspace.
    void OnApplicationLook(int id);

    // Closes as the operator's close does, saving the layout, but without the quit question:
    // the session is ending and nobody may be there to answer it.
    void CloseWithoutQuestion();

signals:
    void RibbonCommand(int command);
    // A button of an outlook pane or an item of an outlook page's context menu was chosen.
    void PaneCommand(int command);

public slots:
    void OnAppAbout();

protected:
    // Asks "QuitProgramText" first, unless CloseWithoutQuestion closes; only OK closes.
    void closeEvent(QCloseEvent* event) override;
    // A right press in a tree selects the item under it, so that the menu that follows refers to
    // that item, as the keyboard's menu refers to the selected one. The tree itself never sees
    // the right button: a right double click puts no source into a window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCreate();
    void CreateRibbon();
    void CreateStatusBar();
    void CreateCaptionBar();
    void CreateOutlookBar();
    void CreateDisplayBar();
    void CreatePreeditBar();
    QDockWidget* AddBarDock(OutlookBar* bar, const QString& objectName, const QString& caption,
                            Qt::DockWidgetArea area);
    QWidget* CreatePage(int page);
    QTreeWidget* CreateTree(int id);
    OutlookBarPane* CreateButtonPane(int page);
    void OnToolbarContextMenu(const QPoint& globalPos);
    bool OnEndLabelEdit(QTreeWidgetItem& item, QString& text);
    void OnSourceTreeFocusLost();
    void OnTreeCaretChanged(int id, QTreeWidgetItem* caret);
    // A right press at position in a tree's viewport: the item there, if any, is selected and
    // the tree takes the focus.
    void SelectItemAt(QObject* viewport, const QPoint& position);
    void OnRibbonCommand(int command);
    // The tour pages' tool bars and combo box: whether each is enabled, and the combo's texts in
    // the frame's language.
    void RefreshTourBars(const std::function<bool(int command)>& enabled);
    // The texts and radio mark of the look commands, in the language "Config.ini" names now.
    void UpdateLookCommands();
    void ReadLanguage();

    // The frame follows the language it is relabelled in: its own captions and later menus.
    bool SelectLanguage(int language) override;
    std::optional<int> SelectedLanguage() const override;
    void RenameElements(const LanguageText& texts) override;
    void SetTitle(const QString& title) override;
    void SetCaptionBarText(const QString& text, Qt::Alignment alignment) override;
    void SetCategoryName(int category, const QString& name) override;
    void SetPanelName(int category, int panel, const QString& name) override;
    void RefillGridColours(const QStringList& names) override;
    void RecalcLayout() override;
    void SetOutlookPageName(int page, const QString& name) override;
    void SetPaneButtonNames(const std::vector<std::pair<int, QString>>& names) override;
    void SetPreeditPageName(const QString& name) override;

    int m_nModelCode = 9;
    int m_nContextItem = 0;
    TreeItemPath m_activatedItem;
    bool m_activatedWasChecked = false;
    QString m_strLabelPrefix;
    int m_nLanguage = 0;
    bool m_closeWithoutQuestion = false;
    int m_nUserType;
    int m_nAppLook;
    LanguageText m_langText;
    QSettings* m_workspace;
    CommandRegistry* m_commands = nullptr;
    QString m_styleTemplate;
    Ribbon* m_wndRibbonBar = nullptr;
    QActionGroup* m_lookCommands = nullptr;
    FrameStatusBar* m_wndStatusBar = nullptr;
    CaptionBar* m_wndCaptionBar = nullptr;
    OutlookBar* m_wndOutlookBar = nullptr;
    OutlookBar* m_wndDisplayBar = nullptr;
    CDisplayOutlookPane* m_wndDisplayPane = nullptr;
    OutlookBar* m_wndPreeditBar = nullptr;
    CPreeditOutlookPane* m_wndPreeditPane = nullptr;
    // The grid and colour panes of the edge-blending kind.
    std::vector<EdgeBlendingPane*> m_edgeBlendingPanes;
    QDockWidget* m_shortcutsDock = nullptr;
    QDockWidget* m_displayDock = nullptr;
    QDockWidget* m_preeditDock = nullptr;
    CButtonBCGPOutlookBarPane* m_wndInputButtons = nullptr;
    OutlookBarPane* m_wndInputPaneA = nullptr;
    OutlookBarPane* m_wndInputPaneB = nullptr;
    OutlookBarPane* m_wndUserModeButtons = nullptr;
    CLoopViewBar* m_wndLoopBar = nullptr;
    CLoopViewBar* m_wndGroupBar = nullptr;
    // The trees by control id, found once at creation.
    std::map<int, QTreeWidget*> m_trees;
    QMdiArea* m_mdiArea = nullptr;
    CChildFrame* m_childFrame = nullptr;
};
