#pragma once

class QTreeWidget;

// The placeholder contents the outlook bar's trees start with, until the model and the view fill
// them with the device's sources, modes and OSD items.
namespace PaneTreeContents {

// Fills tree (control id treeId, already given its picture strip) and sets its selected item.
void Fill(int treeId, QTreeWidget& tree);

} // namespace PaneTreeContents
