#include "app/TreeClickWiring.h"

#include "commands/TreeCommandIds.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/PaneTreeAccess.h"
#include "wall/sources/SourceTreeIds.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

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

// The tree whose item a double click activates, and the command the activation runs.
struct DoubleClickCommand
{
    int tree;
    int command;
};

constexpr DoubleClickCommand kDoubleClickCommands[] = {
    {ID_USER_MODE_TREE, TreeCommandIds::ID_USER_MODE_TREE_DBLCLK},
    {ID_USER_MODE_TREE_32, TreeCommandIds::ID_USER_MODE_TREE_DBLCLK},
    {ID_SOURCE_TREE_SEPARATION, TreeCommandIds::ID_SEPARATION_SOURCE_DBLCLK},
    {ID_SOURCE_TREE_729, TreeCommandIds::ID_PROCESSOR_SOURCE_DBLCLK},
    {ID_SOURCE_TREE_CARDS, TreeCommandIds::ID_PROCESSOR_SOURCE_DBLCLK},
    {ID_LAYOUT_LOOP_TREE, TreeCommandIds::ID_LAYOUT_LOOP_DBLCLK},
    {ID_SOURCE_GROUP_TREE, TreeCommandIds::ID_SOURCE_GROUP_DBLCLK},
};

} // namespace

void WatchCheckClicks(QTreeWidget& tree, CheckClickReport report)
{
    new CheckClickFilter(tree, std::move(report));
}

void ConnectTreeClicks(CMainFrame& frame)
{
    for (const DoubleClickCommand& entry : kDoubleClickCommands) {
        QTreeWidget* tree = frame.FindTree(entry.tree);
        if (tree == nullptr) {
            continue;
        }
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         [&frame, tree, command = entry.command](QTreeWidgetItem* item) {
                             if (item != nullptr) {
                                 frame.ActivateTreeItem(command,
                                                        PaneTreeAccess::PathOf(*tree, *item));
                             }
                         });
    }
    if (QTreeWidget* cards = frame.FindTree(ID_SOURCE_TREE_CARDS)) {
        WatchCheckClicks(*cards, [&frame](const TreeItemPath& item, bool wasChecked) {
            frame.ActivateTreeItem(TreeCommandIds::ID_CARD_SOURCE_CHECK, item, wasChecked);
        });
    }
}
