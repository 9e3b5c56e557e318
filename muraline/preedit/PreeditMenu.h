#pragma once

#include "wall/menus/WallMenuModel.h"

#include <vector>

class PreeditPane;

// The pre-edit pane's context menu at the action point (the last press or right click), as
// entries for the widget to show: on a picture of the current panel only "Delete Current picture"
// and "Property"; otherwise Top, Bottom, Property, Part, the three effects (no edge feathering on
// model codes 33 to 36), the four sizing commands and CloseAll, grayed but CloseAll without a
// window of the selected layer under the point. The window there gives its freeze and part flags
// to the pane's menu flags for the Part, Freeze and Active commands. Captions come from the
// language's menu captions; Part reads its second text while the window shows a part. UI thread
// only.
std::vector<WallMenuEntry> BuildPreeditMenu(PreeditPane& pane);
