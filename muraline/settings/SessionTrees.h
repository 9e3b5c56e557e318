#pragma once

#include "wall/sources/FrameTree.h"

#include <optional>

// The frame's tree of that control id; null without a frame (the program handed none in) or tree.
FrameTree* SessionTree(const FrameTrees* frame, int id);

// A tree of the frame with its selected item.
struct TreeSelection
{
    FrameTree& tree;
    TreeItemPath item;
};

// The tree of that control id and its selected item; none when the frame, the tree or the
// selection is missing.
std::optional<TreeSelection> SelectedTreeItem(const FrameTrees* frame, int id);
