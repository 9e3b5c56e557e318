// The right-click menus of the "Shortcuts" bar's pages: which item a click refers to, and the
// menu for it.
#include "commands/CommandRegistry.h"
#include "outlook/CBCGPOutlookButton.h"
#include "outlook/OutlookBar.h"
#include "outlook/OutlookBarPane.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/ContextMenuFilter.h"
#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneTree.h"

#include <QMenu>
#include <QTreeWidget>

namespace {

using namespace OutlookPages;

// The user-mode buttons a click is tested against.
constexpr int kTestedUserModeButtons = 12;

// The point is mapped into the widget's own coordinates, so local must be given in them too. A
// hidden widget is never hit, although its stored geometry could still contain the point.
bool Hits(const QWidget& widget, const QRect& local, const QPoint& globalPos)
{
    return widget.isVisible() && local.contains(widget.mapFromGlobal(globalPos));
}

// Whether the click lies on the selected item's row as the tree shows it now.
bool HitsCaret(const QTreeWidget& tree, const QPoint& globalPos)
{
    // The test uses the current item, not the item under the pointer. It works because eventFilter
    // has already made the pressed item current; a press below the last row leaves the old item
    // current, and the row test then fails.
    const QTreeWidgetItem* caret = tree.currentItem();
    if (caret == nullptr) {
        return false;
    }
    // A row scrolled partly out of view counts only where it shows: one of height 20 that starts
    // at y = -10 can be hit from 0 to 9. One scrolled out completely leaves an empty rectangle,
    // which contains no point.
    const QRect row = tree.visualItemRect(caret).intersected(tree.viewport()->rect());
    return Hits(*tree.viewport(), row, globalPos);
}

// An item whose command's state is checked shows its check mark.
void AddEntries(QMenu& menu, const std::vector<ContextMenuFilter::Entry>& entries,
                const LanguageText& texts, const CommandRegistry* commands)
{
    for (const ContextMenuFilter::Entry& entry : entries) {
        if (entry.command == ContextMenuFilter::kSeparator) {
            menu.addSeparator();
            continue;
        }
        const QString text = entry.fixedText != nullptr ? QLatin1String(entry.fixedText)
                                                        : texts.Caption(entry.caption);
        // The submenu's own action gets no command as data; only the entries inside it do, through
        // the recursive call.
        if (entry.command == ContextMenuFilter::kWorkModeMenu) {
            AddEntries(*menu.addMenu(text), entry.children, texts, commands);
            continue;
        }
        QAction* action = menu.addAction(text);
        action->setData(entry.command);
        // Without an attached registry, or when it knows no state for the command, the entry stays
        // a plain action.
        const std::optional<CommandState> state =
            commands != nullptr ? commands->State(entry.command) : std::nullopt;
        if (state && state->checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

} // namespace

std::unique_ptr<QMenu> CMainFrame::BuildContextMenu(const QPoint& globalPos)
{
    const int page = m_wndOutlookBar->ActivePage();
    ContextMenuFilter::Item item;

    if (page == kUserModeButtonsPage) {
        // A miss leaves 0, which is also the index of the first button, so only the null result
        // tells the two apart.
        m_nContextItem = 0;
        int hit = -1;
        for (int i = 0; i < std::min(kTestedUserModeButtons, m_wndUserModeButtons->ButtonCount());
             ++i) {
            const CBCGPOutlookButton* button = m_wndUserModeButtons->Button(i);
            if (Hits(*button, button->rect(), globalPos)) {
                hit = i;
                break;
            }
        }
        if (hit < 0) {
            return nullptr;
        }
        m_nContextItem = hit;
    } else {
        // A negative page would turn into a huge index when converted to std::size_t, so it is
        // raised to 0 first.
        QTreeWidget* tree = FindTree(Pages()[std::size_t(std::max(page, 0))].control);
        // The item is still blank here: this first call only asks whether the page has a menu at
        // all. The second call, below, gets the details of the clicked item.
        if (tree == nullptr || ContextMenuFilter::MenuFor(page, item, m_nModelCode).empty()) {
            return nullptr;
        }
        const bool hit = HitsCaret(*tree, globalPos);
        const bool userModePage = page == kUserModePage || page == kUserMode32Page;
        if (!hit) {
            if (userModePage) {
                m_nContextItem = 0;
            }
            return nullptr;
        }
        QTreeWidgetItem* caret = tree->currentItem();
        if (userModePage) {
            // indexOfTopLevelItem gives -1 for a child item, and the number of top-level items
            // stands in for it. With five of them, the third gives 2 and any child gives 5.
            const int index = tree->indexOfTopLevelItem(caret);
            m_nContextItem = index >= 0 ? index : tree->topLevelItemCount();
        }
        item.data = PaneTree::Data(*caret);
        item.image = PaneTree::Image(*caret);
        item.hasParent = caret->parent() != nullptr;
        item.hasChild = caret->childCount() > 0;
    }

    // The menu speaks the language "Config.ini" names now.
    ReadLanguage();
    m_langText.FillMenuCaptions(m_nLanguage);
    auto menu = std::make_unique<QMenu>(this);
    AddEntries(*menu, ContextMenuFilter::MenuFor(page, item, m_nModelCode), m_langText, m_commands);
    return menu;
}

void CMainFrame::OnToolbarContextMenu(const QPoint& globalPos)
{
    std::unique_ptr<QMenu> menu = BuildContextMenu(globalPos);
    if (menu == nullptr) {
        return;
    }
    // exec blocks until an entry is chosen and returns null when the menu is dismissed. The chosen
    // action belongs to the menu, so its data is read while the menu still exists.
    if (const QAction* chosen = menu->exec(globalPos)) {
        emit PaneCommand(chosen->data().toInt());
    }
}
