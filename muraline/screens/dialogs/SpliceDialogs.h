#pragma once

#include "link/session/DeviceLinkRef.h"
#include "models/ModelCodes.h"
#include "screens/rules/MultiSplice.h"
#include "screens/rules/SpliceSettings.h"

class QWidget;

// The openers of the splice commands, for the view to call with its state.
namespace SpliceDialogs {

// Shows the splice settings of groups 1 to 4 on the tab of currentGroup (from 1) and, on OK,
// stores them (asking "ScreenWallInfoText" before the windows of a re-gridded group go). True
// when the tab shown at OK is the current group's: the wall is then drawn afresh. Nothing is
// sent to the device.
bool EditSplice(int language, int currentGroup, ScreenGroups& groups, const SpliceWall& wall,
                QWidget* parent);

// Shows the multi-splice mode over state; on OK the device was told and state holds the choice.
bool EditMultiSplice(int language, ModelCode modelCode, MultiSpliceState& state,
                     const DeviceLinkRef& link, QWidget* parent);

} // namespace SpliceDialogs
