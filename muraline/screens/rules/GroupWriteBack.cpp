/*
 * Carries the edited pages back into the group records and the shared port map, and tells the
 * caller whether something the device is told differs. Apply joins the pages' ports into one map,
 * then builds each group's new record with Edited and holds it against the old one with Changed.
 * Each comparison has to run before its store, as the store overwrites the only old value.
 */
#include "screens/rules/GroupWriteBack.h"

#include <algorithm>
#include <cstddef>

namespace GroupWriteBack {
namespace {

bool NumbersDiffer(const std::array<QString, GroupPage::kCells>& a,
                   const std::array<QString, GroupPage::kCells>& b)
{
    // Compared as numbers, so "0120" equals "120" and an empty text equals "0"; a mere difference
    // in spelling does not count as a change.
    return !std::equal(a.begin(), a.end(), b.begin(),
                       [](const QString& x, const QString& y) { return x.toInt() == y.toInt(); });
}

bool Changed(ModelCode modelCode, const ScreenGroupInfo& before, const ScreenGroupInfo& after)
{
    // On other models a timing that differs is still stored, but does not by itself make the
    // result true.
    const bool timingCounts = modelCode >= 106 && modelCode <= 109;
    return before.value1 != after.value1 || before.resolutionIndex != after.resolutionIndex ||
           before.width != after.width || before.height != after.height ||
           before.columnCountText.toInt() != after.columnCountText.toInt() ||
           before.rowCountText.toInt() != after.rowCountText.toInt() ||
           (timingCounts && before.Timing() != after.Timing()) ||
           NumbersDiffer(before.cellWidthTexts, after.cellWidthTexts) ||
           NumbersDiffer(before.cellHeightTexts, after.cellHeightTexts);
}

} // namespace

ScreenGroupInfo Edited(const ScreenGroupInfo& group, const GroupPage& page)
{
    ScreenGroupInfo edited = group;
    edited.resolutionIndex = page.formatIndex;
    edited.value1 = page.lcdMode ? 1 : 0;
    edited.value2 = page.refreshIndex;
    edited.SetTiming(page.timing);
    edited.rowCountText = QString::number(page.rows);
    edited.columnCountText = QString::number(page.columns);
    edited.cellWidthTexts = page.cellWidthTexts;
    edited.cellHeightTexts = page.cellHeightTexts;
    const int columns = std::clamp(page.columns, 0, GroupPage::kCells);
    int totalWidth = 0;
    for (int cell = 0; cell < columns; ++cell) {
        totalWidth += page.cellWidthTexts[static_cast<std::size_t>(cell)].toInt();
    }
    int totalHeight = 0;
    const int rows = std::clamp(page.rows, 0, GroupPage::kCells);
    // The first cell of a row sits at row * columns: with 3 columns the heights come from cells 0,
    // 3 and 6. The loop stops before the end of the table when the page's grid is larger than it.
    for (int row = 0; row < rows && columns > 0 && row * columns < GroupPage::kCells; ++row) {
        totalHeight += page.cellHeightTexts[static_cast<std::size_t>(row * columns)].toInt();
    }
    edited.totalWidthText = QString::number(totalWidth);
    edited.totalHeightText = QString::number(totalHeight);
    return edited;
}

bool Apply(ModelCode modelCode, std::span<const GroupPage> pages, ScreenGroups& groups,
           PortMap::Map& layoutMap)
{
    const PortMap::Map map = PortMap::Combined(pages);
    int cells = 0;
    for (const GroupPage& page : pages) {
        cells += page.CellCount();
    }
    // Only entries that belong to a cell are compared. The map is replaced as a whole, and the
    // entries behind the last cell become 0 without counting as a change.
    cells = std::min(cells, PortMap::kEntries);
    bool changed = !std::equal(map.begin(), map.begin() + cells, layoutMap.begin());
    layoutMap = map;
    // Groups without a page keep their records, and pages beyond the last group are not stored.
    const std::size_t edited = std::min(pages.size(), groups.size());
    for (std::size_t group = 0; group < edited; ++group) {
        const ScreenGroupInfo after = Edited(groups[group], pages[group]);
        changed = Changed(modelCode, groups[group], after) || changed;
        groups[group] = after;
    }
    return changed;
}

} // namespace GroupWriteBack
