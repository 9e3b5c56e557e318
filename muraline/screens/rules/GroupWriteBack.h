#pragma once

#include "device/ModelCode.h"
#include "models/ScreenGroupInfo.h"
#include "screens/rules/GroupPage.h"
#include "screens/rules/PortMap.h"

#include <array>
#include <span>

using ScreenGroups = std::array<ScreenGroupInfo, kScreenGroupCount>;

namespace GroupWriteBack {

// The group's record as its page leaves it: format, LCD mode, refresh, timing, grid and cell
// texts from the page, and the totals of the first row's widths and the first column's heights.
// The window rectangle, current flag, interval texts and gaps stay the group's.
ScreenGroupInfo Edited(const ScreenGroupInfo& group, const GroupPage& page);

// Stores the pages (groups 1 to pages.size()) into groups and their combined map into
// layoutMap. True when anything the device is told changed: a port of a cell, or a group's LCD
// mode, format, output size, grid or a cell size (read as numbers); on models 106 to 109 also
// its timing.
bool Apply(ModelCode modelCode, std::span<const GroupPage> pages, ScreenGroups& groups,
           PortMap::Map& layoutMap);

} // namespace GroupWriteBack
