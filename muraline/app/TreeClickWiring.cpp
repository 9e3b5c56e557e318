#include "app/TreeClickWiring.h"

#include "app/Console.h"
#include "settings/TreeDoubleClicks.h"
#include "settings/UserModeCommands.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/PaneTreeAccess.h"
#include "wall/sources/SourceTreeIds.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

using namespace SourceTreeIds;

// Takes the left clicks on an item's check box away from the tree and reports them, with the
// check state the item had. It goes with the viewport it watches, which still gets events while
// the tree is being destroyed: it tells them by the viewport, not by asking the tree, and calls on
// the tree only for a mouse button.
class CheckClickFilter final : public QObject
{
public:
    CheckClickFilter(QTreeWidget& tree, CheckClickReport report)
        : QObject(tree.viewport()), m_tree(tree), m_viewport(tree.viewport()),
          m_report(std::move(report))
    {
        m_viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != m_viewport ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
             type != QEvent::MouseButtonDblClick)) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QTreeWidgetItem* item = m_tree.itemAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || item == nullptr ||
            !item->data(0, Qt::CheckStateRole).isValid() ||
            !CheckBoxRect(*item).contains(mouse->position().toPoint())) {
            return false;
        }
        if (type == QEvent::MouseButtonRelease) {
            m_report(PaneTreeAccess::PathOf(m_tree, *item), item->checkState(0) == Qt::Checked);
        }
        return true;
    }

private:
    QRect CheckBoxRect(QTreeWidgetItem& item) const
    {
        QStyleOptionViewItem option;
        option.initFrom(m_viewport);
        option.rect = m_tree.visualItemRect(&item);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        return m_tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option,
                                              &m_tree);
    }

    QTreeWidget& m_tree;
    QWidget* const m_viewport;
    CheckClickReport m_report;
};

void OnDoubleClick(CMainFrame& frame, int treeId,
                   const std::function<void(const TreeItemPath& item)>& handler)
{
    QTreeWidget* tree = frame.FindTree(treeId);
    if (tree == nullptr) {
        return;
    }
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [tree, handler](QTreeWidgetItem* item) {
                         if (item != nullptr) {
                             handler(PaneTreeAccess::PathOf(*tree, *item));
                         }
                     });
}

} // namespace

void WatchCheckClicks(QTreeWidget& tree, CheckClickReport report)
{
    new CheckClickFilter(tree, std::move(report));
}

void ConnectTreeClicks(CMainFrame& frame, Console& view)
{
    for (const int id : {ID_USER_MODE_TREE, ID_USER_MODE_TREE_32}) {
        OnDoubleClick(frame, id,
                      [&view](const TreeItemPath&) { view.UserModes().OnUserModeTreeDblClk(); });
    }
    OnDoubleClick(frame, ID_SOURCE_TREE_SEPARATION,
                  [&view](const TreeItemPath&) { view.TreeClicks().OnSourceTreeDblClk(); });
    for (const int id : {ID_SOURCE_TREE_729, ID_SOURCE_TREE_CARDS}) {
        OnDoubleClick(frame, id, [&view](const TreeItemPath&) {
            view.TreeClicks().OnSetWindowSourceFromTree();
        });
    }
    OnDoubleClick(frame, ID_LAYOUT_LOOP_TREE,
                  [&view](const TreeItemPath& item) { view.TreeClicks().OnLoopTreeDblClk(item); });
    OnDoubleClick(frame, ID_SOURCE_GROUP_TREE, [&view](const TreeItemPath& item) {
        view.TreeClicks().OnSourceGroupTreeDblClk(item);
    });
    if (QTreeWidget* cards = frame.FindTree(ID_SOURCE_TREE_CARDS)) {
        WatchCheckClicks(*cards, [&view](const TreeItemPath& item, bool wasChecked) {
            view.TreeClicks().OnSourceTreeCheckClick(item, wasChecked);
        });
    }
}
