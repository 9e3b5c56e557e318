#pragma once

#include "wall/sources/FrameTree.h"

#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;

// One of the outlook bar's trees as the wall's logic reads and writes it: items by their place,
// the selected item (the tree's current item), the texts and the pictures of the tree's strip
// (PaneTree). A tree that is gone reads as empty.
class PaneTreeAccess final : public FrameTree
{
public:
    explicit PaneTreeAccess(QTreeWidget& tree) : m_tree(&tree) {}

    // The place of an item of the tree; only the top three levels name an item, so a deeper one
    // stands as its grandchild ancestor.
    static TreeItemPath PathOf(const QTreeWidget& tree, QTreeWidgetItem& item);

    int RootCount() const override;
    int ChildCount(int root) const override;
    int SubCount(int root, int child) const override;
    std::optional<TreeItemPath> Selection() const override;

    QString Text(const TreeItemPath& item) const override;
    void SetText(const TreeItemPath& item, const QString& text) override;
    TreeImages Images(const TreeItemPath& item) const override;
    void SetImages(const TreeItemPath& item, TreeImages images) override;
    void Remove(const TreeItemPath& item) override;
    void Clear() override;
    void Insert(const TreeItemPath& item, const QString& text) override;
    void SetData(const TreeItemPath& item, int data) override;
    void SetBold(const TreeItemPath& item, bool bold) override;
    void SetChecked(const TreeItemPath& item, bool checked) override;
    void Expand(const TreeItemPath& item) override;
    void Select(const TreeItemPath& item) override;

private:
    QTreeWidgetItem* Item(const TreeItemPath& path) const;

    QPointer<QTreeWidget> m_tree;
};
