/*
 * Recolours a tree's rows while they are drawn. The row's depth and data go to the tree's colour
 * rule together with the data of the selected and the first root item, read afresh each time so
 * that a moved selection needs no stored state.
 */
#include "shell/frame/PaneTreeDelegate.h"

#include "shell/frame/PaneTree.h"
#include "shell/frame/PaneTreeColours.h"

#include <QTreeWidget>

PaneTreeDelegate::PaneTreeDelegate(int treeId, QTreeWidget& tree)
    : QStyledItemDelegate(&tree), m_treeId(treeId), m_tree(tree)
{}

void PaneTreeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // Must run first: it fills option from the model and would overwrite colours set before it.
    QStyledItemDelegate::initStyleOption(option, index);
    int level = 0;
    // Depth is the number of ancestors: a root row gives 0, its grandchild 2.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
        ++level;
    }
    PaneTreeColours::Selection selection;
    if (const QTreeWidgetItem* caret = m_tree.currentItem()) {
        selection.caretData = PaneTree::Data(*caret);
    }
    if (const QTreeWidgetItem* first = m_tree.topLevelItem(0)) {
        selection.firstRootData = PaneTree::Data(*first);
    }
    const std::optional<PaneTreeColours::Colours> colours = PaneTreeColours::For(
        m_treeId, {level, index.data(PaneTree::kDataRole).toInt(), index == m_tree.currentIndex()},
        selection);
    if (!colours) {
        return;
    }
    // The rule's colours replace the style's own selection colours.
    option->state &= ~QStyle::State_Selected;
    option->backgroundBrush = colours->background;
    option->palette.setColor(QPalette::Text, colours->text);
    option->palette.setColor(QPalette::WindowText, colours->text);
}
