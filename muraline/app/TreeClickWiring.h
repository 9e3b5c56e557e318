#pragma once

#include <functional>

class CMainFrame;
class QTreeWidget;
struct TreeItemPath;

// Turns the double clicks of the frame's source, user-mode, layout-loop and source-group trees,
// and the clicks on a check box of the card source tree (which their handler decides, in place of
// the tree's own toggle), into the frame's tree activations (TreeCommandIds), which run through
// the command registry the frame is attached to. The trees end the connections when they go.
void ConnectTreeClicks(CMainFrame& frame);

// A left click on an item's check box, with the check state the item had before it.
using CheckClickReport = std::function<void(const TreeItemPath& item, bool wasChecked)>;

// Takes the left clicks on the check boxes of tree's items away from the tree and reports each
// at its release, for as long as the tree lives.
void WatchCheckClicks(QTreeWidget& tree, CheckClickReport report);
