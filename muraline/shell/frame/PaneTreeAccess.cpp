/*
 * Carries out the tree operations of the FrameTree interface on a QTreeWidget. Nearly every method
 * resolves its path through Item on each call and does nothing, or returns an empty value, when no
 * item is there. Paths are positions and not handles, so inserting or removing an item changes
 * which items the paths of its later siblings name. The tree is held by a QPointer, which turns
 * null when the widget is destroyed.
 */
#include "shell/frame/PaneTreeAccess.h"

#include "shell/frame/PaneTree.h"

#include <QTreeWidget>

#include <vector>

namespace {

// Passes a null parent on, so Item can chain the levels without checking in between.
QTreeWidgetItem* ChildAt(QTreeWidgetItem* parent, int index)
{
    return parent != nullptr && index >= 0 && index < parent->childCount() ? parent->child(index)
                                                                           : nullptr;
}

} // namespace

QTreeWidgetItem* PaneTreeAccess::Item(const TreeItemPath& path) const
{
    if (m_tree == nullptr || path.root < 0 || path.root >= m_tree->topLevelItemCount()) {
        return nullptr;
    }
    QTreeWidgetItem* item = m_tree->topLevelItem(path.root);
    // A negative child or sub means that the path stops above that level, while an index past the
    // end makes the whole path name nothing.
    if (path.child >= 0) {
        item = ChildAt(item, path.child);
    }
    if (path.sub >= 0) {
        item = ChildAt(item, path.sub);
    }
    return item;
}

int PaneTreeAccess::RootCount() const
{
    return m_tree != nullptr ? m_tree->topLevelItemCount() : 0;
}

int PaneTreeAccess::ChildCount(int root) const
{
    const QTreeWidgetItem* item = Item(TreeItemPath{root});
    return item != nullptr ? item->childCount() : 0;
}

int PaneTreeAccess::SubCount(int root, int child) const
{
    const QTreeWidgetItem* item = Item(TreeItemPath{root, child});
    return item != nullptr ? item->childCount() : 0;
}

std::optional<TreeItemPath> PaneTreeAccess::Selection() const
{
    // The current item is the one with the keyboard focus, which may differ from the highlighted
    // selection.
    QTreeWidgetItem* item = m_tree != nullptr ? m_tree->currentItem() : nullptr;
    if (item == nullptr) {
        return std::nullopt;
    }
    return PathOf(*m_tree, *item);
}

TreeItemPath PaneTreeAccess::PathOf(const QTreeWidget& tree, QTreeWidgetItem& start)
{
    // The indexes from the item up to its root.
    std::vector<int> indexes;
    QTreeWidgetItem* item = &start;
    for (; item->parent() != nullptr; item = item->parent()) {
        // Inserting at the front leaves the indexes in order from the root down, so entry 0 is
        // always the place under the root. For the third child of the second child of root 0 they
        // are 1 and 2, and the path becomes 0, 1, 2.
        indexes.insert(indexes.begin(), item->parent()->indexOfChild(item));
    }
    TreeItemPath path{tree.indexOfTopLevelItem(item)};
    if (!indexes.empty()) {
        path.child = indexes[0];
    }
    if (indexes.size() > 1) {
        path.sub = indexes[1];
    }
    return path;
}

QString PaneTreeAccess::Text(const TreeItemPath& item) const
{
    const QTreeWidgetItem* found = Item(item);
    return found != nullptr ? found->text(0) : QString();
}

void PaneTreeAccess::SetText(const TreeItemPath& item, const QString& text)
{
    if (QTreeWidgetItem* found = Item(item)) {
        found->setText(0, text);
    }
}

TreeImages PaneTreeAccess::Images(const TreeItemPath& item) const
{
    const QTreeWidgetItem* found = Item(item);
    if (found == nullptr) {
        return {};
    }
    return {PaneTree::Image(*found), PaneTree::SelectedImage(*found)};
}

void PaneTreeAccess::SetImages(const TreeItemPath& item, TreeImages images)
{
    if (QTreeWidgetItem* found = Item(item)) {
        // Goes through PaneTree so that the icon changes along with the stored numbers.
        PaneTree::SetImage(*found, images.image, images.selected);
    }
}

// The item's children go with it, and later siblings move up one place, so several siblings must
// be removed from the last to the first.
void PaneTreeAccess::Remove(const TreeItemPath& item)
{
    // An item takes itself out of its parent or its tree as it goes.
    delete Item(item);
}

void PaneTreeAccess::Clear()
{
    if (m_tree != nullptr) {
        m_tree->clear();
    }
}

void PaneTreeAccess::Insert(const TreeItemPath& item, const QString& text)
{
    if (m_tree == nullptr) {
        return;
    }
    // An index out of range appends: with 3 items, -1 and 5 both become 3, while 2 stays 2.
    const auto clamped = [](int index, int count) {
        return index < 0 || index > count ? count : index;
    };
    if (item.Level() == 0) {
        // Built without a parent, because constructing it with one would append it at the end. The
        // new item has only its text; data and pictures must be set afterwards.
        auto* inserted = new QTreeWidgetItem(QStringList{text});
        m_tree->insertTopLevelItem(clamped(item.root, m_tree->topLevelItemCount()), inserted);
        return;
    }
    // The item is created only once the parent is found, so a missing parent leaves nothing behind
    // to free.
    if (QTreeWidgetItem* parent = Item(item.Parent())) {
        auto* inserted = new QTreeWidgetItem(QStringList{text});
        const int place = item.Level() == 1 ? item.child : item.sub;
        parent->insertChild(clamped(place, parent->childCount()), inserted);
    }
}

void PaneTreeAccess::SetData(const TreeItemPath& item, int data)
{
    if (QTreeWidgetItem* found = Item(item)) {
        found->setData(0, PaneTree::kDataRole, data);
    }
}

void PaneTreeAccess::SetBold(const TreeItemPath& item, bool bold)
{
    if (QTreeWidgetItem* found = Item(item)) {
        QFont font = found->font(0);
        font.setBold(bold);
        found->setFont(0, font);
    }
}

void PaneTreeAccess::SetChecked(const TreeItemPath& item, bool checked)
{
    if (QTreeWidgetItem* found = Item(item)) {
        // Setting a state also gives the item a check box if it had none.
        found->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

void PaneTreeAccess::Expand(const TreeItemPath& item)
{
    if (QTreeWidgetItem* found = Item(item)) {
        found->setExpanded(true);
    }
}

void PaneTreeAccess::Select(const TreeItemPath& item)
{
    if (QTreeWidgetItem* found = Item(item)) {
        // Item found something, so m_tree cannot be null here.
        m_tree->setCurrentItem(found);
    }
}
