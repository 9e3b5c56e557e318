#pragma once

#include "wall/menus/WallMenuModel.h"

class CommandRegistry;
class QMenu;

// Fills the popup with the menu's entries, popups as sub-menus. A chosen item runs its command
// through the registry; an item whose command has no handler there is shown grayed.
void FillWallContextMenu(QMenu& popup, const std::vector<WallMenuEntry>& entries,
                         CommandRegistry& commands);
