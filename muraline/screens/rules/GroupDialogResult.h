#pragma once

#include "models/ScreenLayout.h"
#include "screens/rules/GroupWriteBack.h"

// What the screen-group dialog's opener does with a confirmed dialog.
namespace GroupDialogResult {

// The current group's (layout.currentWall, from 1) format, output size, grid, totals and cell
// sizes go into the layout. Then, when the dialog changed something or the group count is new,
// the count is stored (held to 1 to 8), the current group falls back to 1 when it is beyond it,
// and only the current group is marked current. True in that case: the opener then empties the
// wall, sends the screen parameters and starts its timer 11.
bool Apply(bool changed, int newGroupCount, ScreenGroups& groups, int& groupCount,
           ScreenLayout& layout);

} // namespace GroupDialogResult
