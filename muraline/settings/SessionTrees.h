#pragma once

#include "wall/sources/FrameTree.h"

#include <optional>

class WallSession;

// The frame's tree of that control id as the session reads it; null without a frame or tree.
FrameTree* SessionTree(const WallSession& session, int id);

// A tree of the frame with its selected item.
struct TreeSelection
{
    FrameTree& tree;
    TreeItemPath item;
};

// The tree of that control id and its selected item; none when the frame, the tree or the
// selection is missing.
std::optional<TreeSelection> SelectedTreeItem(const WallSession& session, int id);
