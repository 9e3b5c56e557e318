#pragma once

#include <QString>

#include <optional>

// An item of a tree of the main frame, by its place: the index of its root, of the child under
// that root and of the grandchild under that child, each from 0; -1 where the item stops.
struct TreeItemPath
{
    int root = -1;
    int child = -1;
    int sub = -1;

    // 0 for a root, 1 for a child, 2 for a grandchild.
    int Level() const { return sub >= 0 ? 2 : (child >= 0 ? 1 : 0); }
    TreeItemPath Parent() const
    {
        return sub >= 0 ? TreeItemPath{root, child} : TreeItemPath{root};
    }

    friend bool operator==(const TreeItemPath&, const TreeItemPath&) = default;
};

// The picture of an item and the one it shows while selected, by index in the tree's strip.
struct TreeImages
{
    int image = 0;
    int selected = 0;

    friend bool operator==(const TreeImages&, const TreeImages&) = default;
};

// One tree control of the main frame as the wall's logic reads and writes it. The view does not
// own the trees: the frame creates them with its panes, fills them from the device's set-up, and
// the view asks them for their shape and selection and writes their texts and pictures. An item
// the path does not name reads as empty, and writing to it does nothing. UI thread only.
class FrameTree
{
public:
    virtual ~FrameTree() = default;

    virtual int RootCount() const = 0;
    virtual int ChildCount(int root) const = 0;
    virtual int SubCount(int root, int child) const = 0;
    // The selected item; an item deeper than a grandchild stands as its grandchild ancestor.
    virtual std::optional<TreeItemPath> Selection() const = 0;

    virtual QString Text(const TreeItemPath& item) const = 0;
    virtual void SetText(const TreeItemPath& item, const QString& text) = 0;
    virtual TreeImages Images(const TreeItemPath& item) const = 0;
    virtual void SetImages(const TreeItemPath& item, TreeImages images) = 0;
    // Deletes the item with everything under it; the items after it move up one place.
    virtual void Remove(const TreeItemPath& item) = 0;
    // Deletes every item.
    virtual void Clear() = 0;
    // Inserts an item with the text at the place the path names: a root before root `root`, a
    // child of root `root` before child `child`, or a grandchild of that child before grandchild
    // `sub`; a place past the end appends. Under an item that does not exist nothing is inserted.
    virtual void Insert(const TreeItemPath& item, const QString& text) = 0;
    // The item's data value (for the source trees the item's source position).
    virtual void SetData(const TreeItemPath& item, int data) = 0;
    virtual void SetBold(const TreeItemPath& item, bool bold) = 0;
    // Gives the item a check mark (or takes it away); a tree that shows none ignores it.
    virtual void SetChecked(const TreeItemPath& /*item*/, bool /*checked*/) {}
    // Shows the item's children.
    virtual void Expand(const TreeItemPath& item) = 0;
    // Makes the item the selected one.
    virtual void Select(const TreeItemPath& item) = 0;

protected:
    FrameTree() = default;
    FrameTree(const FrameTree&) = default;
    FrameTree& operator=(const FrameTree&) = default;
};

// The frame's trees by control id, and the page of the outlook bar that is active.
class FrameTrees
{
public:
    virtual ~FrameTrees() = default;

    // The tree of that control id, or null when the frame has none.
    virtual FrameTree* FindTree(int id) const = 0;
    // The index of the active page of the outlook bar, or -1.
    virtual int ActiveOutlookPage() const = 0;

protected:
    FrameTrees() = default;
    FrameTrees(const FrameTrees&) = default;
    FrameTrees& operator=(const FrameTrees&) = default;
};
