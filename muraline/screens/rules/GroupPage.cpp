/*
 * Turns a stored group record into the values its page edits, and counts the page's cells within
 * the size of the cell tables.
 */
#include "screens/rules/GroupPage.h"

#include <algorithm>
#include <cstdint>

int GroupPage::CellCount() const
{
    // Multiplied in 64 bits, as two large stored counts would overflow an int before the cap
    // applies.
    const std::int64_t cells = std::int64_t{std::max(rows, 0)} * std::max(columns, 0);
    return static_cast<int>(std::min<std::int64_t>(cells, kCells));
}

GroupPage PageOf(const ScreenGroupInfo& group, const std::array<int, GroupPage::kCells>& ports)
{
    GroupPage page;
    page.formatIndex = group.resolutionIndex;
    page.lcdMode = group.value1 != 0;
    page.refreshIndex = group.value2;
    page.timing = group.Timing();
    // Text that is no number reads as 0, which leaves the page without cells.
    page.rows = group.rowCountText.toInt();
    page.columns = group.columnCountText.toInt();
    page.cellWidthTexts = group.cellWidthTexts;
    page.cellHeightTexts = group.cellHeightTexts;
    page.ports = ports;
    return page;
}
