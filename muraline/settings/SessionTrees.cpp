#include "settings/SessionTrees.h"

#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

FrameTree* SessionTree(const WallSession& session, int id)
{
    const FrameTrees* frame = session.FrameServices();
    return frame != nullptr ? frame->FindTree(id) : nullptr;
}

std::optional<TreeSelection> SelectedTreeItem(const WallSession& session, int id)
{
    FrameTree* tree = SessionTree(session, id);
    const std::optional<TreeItemPath> item = tree != nullptr ? tree->Selection() : std::nullopt;
    if (!item) {
        return std::nullopt;
    }
    return TreeSelection{*tree, *item};
}
