// The frame's outlook bars: the "Shortcuts" bar with its 18 pages, trees and button panes, the
// display bar and the pre-edit bar, and the notifications of the trees.
#include "outlook/CBCGPOutlookButton.h"
#include "outlook/CButtonBCGPOutlookBarPane.h"
#include "outlook/CEidtTreeCtrl.h"
#include "outlook/CLoopViewBar.h"
#include "outlook/OutlookBar.h"
#include "shell/frame/CDisplayOutlookPane.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CMyBCGPOutlookBarPane.h"
#include "shell/frame/CMyBCGPOutlookBarPaneColor.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "shell/frame/DockTitles.h"
#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneImages.h"
#include "shell/frame/PaneTree.h"
#include "shell/frame/PaneTreeColours.h"
#include "shell/frame/PaneTreeContents.h"
#include "shell/frame/PaneTreeDelegate.h"
#include "shell/frame/TreeLabelRule.h"
#include "shell/language/ControlId.h"

#include <QDockWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using namespace OutlookPages;

// Starting sizes in pixels, handed to resizeDocks once the bar is in its dock.
constexpr int kShortcutsWidth = 220;
// The tree captions of the two loop modes.
constexpr int kSingleLoopCaption = 397;
constexpr int kAllLoopsCaption = 398;
constexpr int kDisplayHeight = 150;
constexpr int kPageImageCount = 8;
// Set when the editable source tree is made and again whenever it loses the focus; both places
// must use the same colour.
const QColor kSourceEditText(100, 100, 100);
constexpr const char* kAnimationKey = "OutlookAnimation";
// The tool-bar commands of the layout-loop and the source-group pages.
constexpr std::array<int, 7> kLoopCommands = {33601, 33602, 33603, 33605, 33606, 33607, 33608};
// Must have as many entries as kLoopCommands: CreatePage picks one of the two arrays in a
// conditional expression, which needs both to be of the same type.
constexpr std::array<int, 7> kGroupCommands = {33611, 33612, 33613, 33614, 33615, 33616, 33617};

// Dock widgets that stay where the frame puts them: resizable only.
QDockWidget* FixedDock(const QString& objectName, const QString& caption, QWidget* parent)
{
    // QMainWindow's saveState and restoreState recognise a dock by its object name, so each dock
    // needs its own name, and changing one loses the layout stored for it.
    auto* dock = new QDockWidget(caption, parent);
    dock->setObjectName(objectName);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    return dock;
}

} // namespace

CMainFrame::~CMainFrame()
{
    // The child widgets are deleted by the base class destructor, when m_trees is already gone. A
    // tree that reported a change of its current item at that point would lead OnTreeCaretChanged
    // into the destroyed map. This call drops every connection that has the frame as receiver,
    // including those made with a lambda.
    for (const auto& [id, tree] : m_trees) {
        tree->disconnect(this);
    }
}

QDockWidget* CMainFrame::AddBarDock(OutlookBar* bar, const QString& objectName,
                                    const QString& caption, Qt::DockWidgetArea area)
{
    // Every bar gets the same object name; the docks around them are told apart by objectName.
    // setWidget below makes the dock the bar's parent and so its owner.
    bar->setObjectName(ControlId::ObjectName(ID_OUTLOOK_BAR));
    QDockWidget* dock = FixedDock(objectName, caption, this);
    dock->setWidget(bar);
    addDockWidget(area, dock);
    return dock;
}

// Needs m_langText and m_nLanguage to be set already, as the dock title and the page captions are
// read from them. The dock is made before the pages, and its width is set last.
void CMainFrame::CreateOutlookBar()
{
    m_wndOutlookBar = new OutlookBar;
    m_shortcutsDock = AddBarDock(m_wndOutlookBar, QStringLiteral("ShortcutsBar"),
                                 DockTitles::Title(DockTitles::Bar::Shortcuts, m_nLanguage),
                                 Qt::LeftDockWidgetArea);
    m_wndOutlookBar->SetPageImages(PaneImages::Strip(IDB_SHORTCUTS_PAGES, kPageImageCount));
    connect(m_wndOutlookBar, &OutlookBar::ContextMenuRequested, this,
            &CMainFrame::OnToolbarContextMenu);

    const auto pages = Pages();
    for (int page = 0; page < int(pages.size()); ++page) {
        const PageSpec& spec = pages[std::size_t(page)];
        // Pages are added in table order, so the bar's page index equals the index in Pages().
        // ShowPage, SetActivePage, SetPageName and the context menu rely on this.
        m_wndOutlookBar->AddPage(CreatePage(page), m_langText.Caption(spec.caption), spec.image);
        if (page == kColourPanePage) {
            // The edge-blending panes take the look's label colour now that they exist.
            OnApplicationLook(m_nAppLook);
        }
    }
    // These pages are added and then hidden rather than left out, which keeps the indexes of the
    // pages after them unchanged.
    for (const int page : PagesHiddenAtStart()) {
        m_wndOutlookBar->ShowPage(page, false);
    }
    // Animation is on without a workspace or without a stored value. A stored 0 turns it off, and
    // so does text that is not a number, because toInt then gives 0.
    const bool animate =
        m_workspace == nullptr || m_workspace->value(QLatin1String(kAnimationKey), 1).toInt() != 0;
    m_wndOutlookBar->EnableAnimation(animate);
    resizeDocks({m_shortcutsDock}, {kShortcutsWidth}, Qt::Horizontal);
}

// Trees and button panes return at once, since their own functions name them. The other kinds
// leave the switch with control set and are named at the end, so a new PageKind needs a case here
// or control would still be null there.
QWidget* CMainFrame::CreatePage(int page)
{
    const PageSpec& spec = Pages()[std::size_t(page)];
    QWidget* control = nullptr;
    switch (spec.kind) {
    case PageKind::EditableTree:
    case PageKind::Tree:
        return CreateTree(spec.control);
    case PageKind::IconButtonPane:
    case PageKind::ButtonPane:
        return CreateButtonPane(page);
    case PageKind::ForeignPane: {
        // The edge-blending panes: their controls' changes are the fusion controller's commands.
        EdgeBlendingPane* pane = nullptr;
        if (page == kGridPanePage) {
            pane = new CMyBCGPOutlookBarPane;
        } else {
            pane = new CMyBCGPOutlookBarPaneColor;
        }
        pane->Relabel(m_langText);
        connect(pane, &EdgeBlendingPane::Command, this, &CMainFrame::PaneCommand);
        m_edgeBlendingPanes.push_back(pane);
        control = pane;
        break;
    }
    case PageKind::TourPane: {
        // The two tour pages differ in the tree they hold. That tree comes from CreateTree and is
        // therefore found by FindTree under spec.tree, while the pane around it carries the name
        // of spec.control. The same flag picks the commands and the member that keeps the pane.
        const bool loops = spec.tree == ID_LAYOUT_LOOP_TREE;
        auto* pane =
            new CLoopViewBar(loops ? kLoopCommands : kGroupCommands, CreateTree(spec.tree), loops);
        pane->SetLanguage(m_nLanguage);
        connect(pane, &CLoopViewBar::Command, this, &CMainFrame::PaneCommand);
        (loops ? m_wndLoopBar : m_wndGroupBar) = pane;
        control = pane;
        break;
    }
    }
    control->setObjectName(ControlId::ObjectName(spec.control));
    return control;
}

QTreeWidget* CMainFrame::CreateTree(int id)
{
    // The id must be in the tree table, as the result is used without a check. The namespace has
    // to be written out, because the plain name would find the member function FindTree.
    const TreeSpec& spec = *OutlookPages::FindTree(id);
    QTreeWidget* tree = nullptr;
    // The editable tree reports label edits and the loss of focus. The other trees get the
    // delegate that paints their rows and report changes of the current item instead.
    if (id == ID_SOURCE_EDIT_TREE) {
        auto* editable = new CEidtTreeCtrl;
        editable->SetLabelEditRule(
            [this](QTreeWidgetItem& item, QString& text) { return OnEndLabelEdit(item, text); });
        connect(editable, &CEidtTreeCtrl::FocusLost, this, &CMainFrame::OnSourceTreeFocusLost);
        QPalette palette = editable->palette();
        palette.setColor(QPalette::Text, kSourceEditText);
        editable->setPalette(palette);
        tree = editable;
    } else {
        tree = new QTreeWidget;
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        tree->setItemDelegate(new PaneTreeDelegate(id, *tree));
        // The signal also passes the previous item, which the lambda leaves out. The id is
        // captured because the handler is shared by several trees.
        connect(tree, &QTreeWidget::currentItemChanged, this,
                [this, id](QTreeWidgetItem* caret) { OnTreeCaretChanged(id, caret); });
    }
    tree->setObjectName(ControlId::ObjectName(id));
    tree->setRootIsDecorated(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse events of an item view arrive at its viewport, so a filter on the tree itself would
    // not see them.
    tree->viewport()->installEventFilter(this);
    PaneTree::SetImageStrip(*tree, spec.bitmap, spec.imageWidth);
    PaneTreeContents::Fill(id, *tree);
    // The tree is registered only after it is filled. If filling changes the current item,
    // OnTreeCaretChanged finds no tree for the id and returns.
    m_trees[id] = tree;
    return tree;
}

OutlookBarPane* CMainFrame::CreateButtonPane(int page)
{
    // The page must have an entry in the button table; the result is used without a check.
    const ButtonPaneSpec& spec = *FindButtonPane(page);
    const QSize iconSize(32, 32);
    OutlookBarPane* pane = nullptr;
    if (Pages()[std::size_t(page)].kind == PageKind::IconButtonPane) {
        m_wndInputButtons = new CButtonBCGPOutlookBarPane;
        pane = m_wndInputButtons;
    } else {
        pane = new OutlookBarPane;
    }
    pane->setObjectName(ControlId::ObjectName(Pages()[std::size_t(page)].control));
    pane->EnableTextLabels(true);
    for (const ButtonSpec& button : spec.buttons) {
        const QString text = ButtonLabel(button, m_langText);
        const QIcon icon = PaneImages::Picture(spec.bitmap, button.image);
        // The input buttons take the icon directly, through the AddButton of their own class,
        // which is why the call goes through the derived pointer. The other panes register the
        // picture first and pass on what AddImage returns.
        if (pane == m_wndInputButtons) {
            m_wndInputButtons->AddButton(icon, text, button.command, iconSize);
        } else {
            pane->AddButton(pane->AddImage(icon.pixmap(iconSize)), text, button.command);
        }
    }
    connect(pane, &OutlookBarPane::ButtonClicked, this, &CMainFrame::PaneCommand);
    // The icon button pane is missing here because its member was set when it was created.
    switch (page) {
    case kInputPaneAPage:
        m_wndInputPaneA = pane;
        break;
    case kInputPaneBPage:
        m_wndInputPaneB = pane;
        break;
    case kUserModeButtonsPage:
        m_wndUserModeButtons = pane;
        break;
    default:
        break;
    }
    return pane;
}

void CMainFrame::CreateDisplayBar()
{
    m_wndDisplayBar = new OutlookBar;
    m_displayDock =
        AddBarDock(m_wndDisplayBar, QStringLiteral("DisplayBar"),
                   DockTitles::Title(DockTitles::Bar::View, m_nLanguage), Qt::BottomDockWidgetArea);
    m_wndDisplayPane = new CDisplayOutlookPane;
    m_wndDisplayPane->setObjectName(ControlId::ObjectName(ID_DISPLAY_PANE));
    m_wndDisplayBar->AddPage(m_wndDisplayPane, QString(), 0);
    // The height is set while the dock is still shown; afterwards it stays hidden until
    // ShowDisplayBar.
    resizeDocks({m_displayDock}, {kDisplayHeight}, Qt::Vertical);
    m_displayDock->hide();
}

void CMainFrame::CreatePreeditBar()
{
    m_wndPreeditBar = new OutlookBar;
    m_preeditDock =
        AddBarDock(m_wndPreeditBar, QStringLiteral("PreeditBar"),
                   DockTitles::Title(DockTitles::Bar::View, m_nLanguage), Qt::RightDockWidgetArea);
    m_wndPreeditBar->SetPageImages(PaneImages::Strip(IDB_PREEDIT_PAGES, 1));
    m_wndPreeditPane = new CPreeditOutlookPane;
    m_wndPreeditPane->setObjectName(ControlId::ObjectName(ID_PREEDIT_PANE));
    m_wndPreeditBar->AddPage(m_wndPreeditPane, m_langText.Caption(212), -1);
    // Half of the frame's width at this moment: a frame 1600 pixels wide gives the dock 800. Later
    // changes of the frame's width do not run this again.
    resizeDocks({m_preeditDock}, {width() / 2}, Qt::Horizontal);
    m_preeditDock->hide();
}

void CMainFrame::ShowOutlookPage(int page, bool show)
{
    m_wndOutlookBar->ShowPage(page, show);
}

void CMainFrame::ActivateOutlookPage(int page)
{
    m_wndOutlookBar->SetActivePage(page);
}

void CMainFrame::ShowDisplayBar(bool show)
{
    m_displayDock->setVisible(show);
}

void CMainFrame::ShowPreeditBar(bool show)
{
    m_preeditDock->setVisible(show);
}

bool CMainFrame::IsDisplayBarVisible() const
{
    // Tells whether the dock would show if the frame did, so the answer is right even while the
    // frame itself is hidden. isVisible would then say false.
    return m_displayDock->isVisibleTo(this);
}

bool CMainFrame::IsPreeditBarVisible() const
{
    return m_preeditDock->isVisibleTo(this);
}

QTreeWidget* CMainFrame::FindTree(int id) const
{
    // Uses find because operator[] would insert a null tree for an unknown id, and the loops over
    // m_trees use each entry without a check.
    const auto found = m_trees.find(id);
    return found == m_trees.end() ? nullptr : found->second;
}

int CMainFrame::LoopModeSelection() const
{
    return m_wndLoopBar != nullptr ? m_wndLoopBar->LoopModeSelection() : -1;
}

void CMainFrame::ShowLoopMode(int position)
{
    if (m_wndLoopBar != nullptr) {
        m_wndLoopBar->ShowLoopMode(position);
    }
}

void CMainFrame::RefreshTourBars(const std::function<bool(int command)>& enabled)
{
    // A bar whose page has not been created yet is skipped. Both bars get enabled states and
    // language, but only the loop bar gets the texts of the loop modes.
    for (CLoopViewBar* bar : {m_wndLoopBar, m_wndGroupBar}) {
        if (bar != nullptr) {
            bar->ApplyEnabled(enabled);
            bar->SetLanguage(m_nLanguage);
        }
    }
    if (m_wndLoopBar != nullptr) {
        m_wndLoopBar->SetLoopModeTexts(
            {m_langText.Caption(kSingleLoopCaption), m_langText.Caption(kAllLoopsCaption)});
    }
}

void CMainFrame::SetOutlookPageName(int page, const QString& name)
{
    m_wndOutlookBar->SetPageName(page, name);
}

void CMainFrame::SetPaneButtonNames(const std::vector<std::pair<int, QString>>& names)
{
    // The cast gives the list a single element type. Each name goes to every button with its
    // command, in all four panes. A command without a button is ignored, and if a command is
    // listed twice the later name stays.
    for (OutlookBarPane* pane : {static_cast<OutlookBarPane*>(m_wndInputButtons), m_wndInputPaneA,
                                 m_wndInputPaneB, m_wndUserModeButtons}) {
        for (int i = 0; pane != nullptr && i < pane->ButtonCount(); ++i) {
            CBCGPOutlookButton* button = pane->Button(i);
            for (const auto& [command, name] : names) {
                if (button->Command() == command) {
                    button->SetLabel(name);
                }
            }
        }
    }
}

void CMainFrame::SetPreeditPageName(const QString& name)
{
    m_wndPreeditBar->SetPageName(0, name);
}

bool CMainFrame::OnEndLabelEdit(QTreeWidgetItem& item, QString& text)
{
    const QTreeWidget& tree = *item.treeWidget();
    // Only a top-level item has an index here; a child passes -1. The third top-level item of a
    // tree with ten items in total passes 2 and 10.
    const int position =
        TreeLabelRule::Position(item.parent() == nullptr ? tree.indexOfTopLevelItem(&item) : -1,
                                PaneTree::TotalItemCount(tree));
    // No label means the edit is refused, and m_strLabelPrefix keeps its earlier value. Otherwise
    // text is also the output: it carries the final label back to the tree.
    const std::optional<QString> label = TreeLabelRule::LabelAfterEdit(text, position);
    if (!label) {
        return false;
    }
    // The comparison needs the text as typed, so it must come before text is overwritten below. If
    // the rule left the text as it was, the prefix for the position is kept; if it changed the
    // text, the whole new label is.
    m_strLabelPrefix = *label == text ? TreeLabelRule::Prefix(position) : *label;
    text = *label;
    return true;
}

void CMainFrame::OnSourceTreeFocusLost()
{
    QTreeWidget* tree = FindTree(ID_SOURCE_EDIT_TREE);
    // Without a current item the first top-level one is taken, which is null in an empty tree.
    QTreeWidgetItem* item =
        tree->currentItem() != nullptr ? tree->currentItem() : tree->topLevelItem(0);
    // Only an item that shows a check box has a check state to clear; setting one on any other
    // item would give it a check box.
    if (item != nullptr && item->data(0, Qt::CheckStateRole).isValid()) {
        item->setCheckState(0, Qt::Unchecked);
    }
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, kSourceEditText);
    tree->setPalette(palette);
}

// May move the selection on to a parent or a first child. setCurrentItem then calls this handler
// again for the new item, and that inner call does the repainting, so the outer one returns.
// MoveFor must settle on Stay: if it sent a parent to its child and that child back to the parent,
// the calls would not end.
void CMainFrame::OnTreeCaretChanged(int id, QTreeWidgetItem* caret)
{
    QTreeWidget* tree = FindTree(id);
    if (tree == nullptr) {
        return;
    }
    // The caret is null when the tree has no current item any more; then only the repaint is left
    // to do.
    if (caret != nullptr) {
        switch (PaneTreeColours::MoveFor(id, caret->parent() != nullptr, caret->childCount() > 0)) {
        case PaneTreeColours::CaretMove::ToParent:
            tree->setCurrentItem(caret->parent());
            return;
        case PaneTreeColours::CaretMove::ToFirstChild:
            tree->setCurrentItem(caret->child(0));
            return;
        case PaneTreeColours::CaretMove::Stay:
            break;
        }
    }
    // The colours of every row follow the selected item.
    tree->viewport()->update();
}

// The position is in viewport coordinates, as itemAt expects. A press on empty space keeps the
// current item but still moves the focus, and an object that is no tree's viewport changes
// nothing.
void CMainFrame::SelectItemAt(QObject* viewport, const QPoint& position)
{
    for (const auto& [id, tree] : m_trees) {
        if (tree->viewport() != viewport) {
            continue;
        }
        if (QTreeWidgetItem* item = tree->itemAt(position)) {
            tree->setCurrentItem(item);
        }
        tree->setFocus();
        return;
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Press, release and double click of the right button are all swallowed, but only the press
    // selects. The context menu request is an event of its own and passes through, as do the other
    // buttons.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            if (type == QEvent::MouseButtonPress) {
                SelectItemAt(watched, mouse->position().toPoint());
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
