/*
 * Carries the current group's record into the layout, then settles the group count and which group
 * is current. The copy happens even when the result is false.
 */
#include "screens/rules/GroupDialogResult.h"

#include <algorithm>
#include <cstddef>

namespace GroupDialogResult {

bool Apply(bool changed, int newGroupCount, ScreenGroups& groups, int& groupCount,
           ScreenLayout& layout)
{
    // Clamped only for the lookup; layout.currentWall itself is corrected further down, and only
    // when something changed.
    const int current = std::clamp(layout.currentWall, 1, kScreenGroupCount);
    const ScreenGroupInfo& group = groups[static_cast<std::size_t>(current - 1)];
    layout.resolutionIndex = group.resolutionIndex;
    layout.cellWidth = group.width;
    layout.cellHeight = group.height;
    layout.rows = group.rowCountText.toInt();
    layout.columns = group.columnCountText.toInt();
    layout.totalWidthText = group.totalWidthText;
    layout.totalHeightText = group.totalHeightText;
    layout.cellWidthTexts = group.cellWidthTexts;
    layout.cellHeightTexts = group.cellHeightTexts;
    if (!changed && newGroupCount == groupCount) {
        return false;
    }
    groupCount = std::clamp(newGroupCount, 1, kScreenGroupCount);
    // Tested against the clamped count: with group 5 current and a new count of 3, group 1 becomes
    // current.
    if (layout.currentWall > groupCount || layout.currentWall < 1) {
        layout.currentWall = 1;
    }
    for (std::size_t index = 0; index < groups.size(); ++index) {
        groups[index].enabled = static_cast<int>(index) + 1 == layout.currentWall;
    }
    return true;
}

} // namespace GroupDialogResult
