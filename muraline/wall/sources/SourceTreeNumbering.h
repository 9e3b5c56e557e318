#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "wall/sources/FrameTree.h"

#include <optional>

// How the items of a source tree are numbered into source numbers. Processor and video-wall
// kinds: one root per source, numbered from 1; what lies below a root has no number. Separation
// kind: roots (input cards or groups of inputs), their children (the sources) and grandchildren
// (sub-channels); the roots and the children are numbered together in display order from 1 (the
// flattened position), the grandchildren not at all. The edge-blending kind has no sources.
// Every query walks the tree as it is; a tree of any shape gives an answer within it.
class SourceTreeNumbering
{
public:
    // tree may be null: it counts as empty.
    SourceTreeNumbering(DeviceKind kind, const FrameTree* tree) : m_kind(kind), m_tree(tree) {}

    // The numbered items.
    int ItemCount() const;
    // Separation kind: the position of the child offset (from 0) of root group (from 0); all the
    // positions when that root has no children or does not exist. Other kinds: group.
    int Position(int group, int offset) const;
    // Separation kind: the root (from 0) of the child at position; the number of roots when the
    // position is a root or beyond the tree. Other kinds: position.
    int Group(int position) const;
    // Separation kind: the index among its siblings of the child at position; the child count of
    // the last root when the position is a root or beyond the tree. Other kinds: 0.
    int ChildIndex(int position) const;
    // Whether position names a source: separation kind a child, any position in the other kinds.
    bool IsSourceSubItem(int position) const;

    // The item at a position (a root or, in the separation kind, a child), or none.
    std::optional<TreeItemPath> ItemAt(int position) const;
    // The position of a root or, in the separation kind, of a child; 0 for any other item.
    int PositionOf(const TreeItemPath& item) const;

    // The source thumbnails of the display pane: processor kind 4 for the 3100, 8 for the 3150,
    // 6 for the others; video wall one per root; separation kind one per child.
    int DisplaySourceCount(ModelCode model) const;
    // The thumbnail groups: 1, or in the separation kind the roots that have children.
    int DisplayGroupCount() const;

private:
    int RootCount() const { return m_tree != nullptr ? m_tree->RootCount() : 0; }
    int ChildCount(int root) const { return m_tree != nullptr ? m_tree->ChildCount(root) : 0; }

    DeviceKind m_kind;
    const FrameTree* m_tree;
};
