/*
 * Finds a frame's tree by control id and pairs it with its selected item, passing a missing frame,
 * tree or selection on as an empty result.
 */
#include "settings/SessionTrees.h"

FrameTree* SessionTree(const FrameTrees* frame, int id)
{
    return frame != nullptr ? frame->FindTree(id) : nullptr;
}

std::optional<TreeSelection> SelectedTreeItem(const FrameTrees* frame, int id)
{
    FrameTree* tree = SessionTree(frame, id);
    const std::optional<TreeItemPath> item = tree != nullptr ? tree->Selection() : std::nullopt;
    if (!item) {
        return std::nullopt;
    }
    return TreeSelection{*tree, *item};
}
