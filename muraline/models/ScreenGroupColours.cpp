/*
 * Lays the cells of several walls end to end in one shared colour table. A running offset carries
 * the position from wall to wall, so walls must be visited in order: a first wall of 3 x 2 fills
 * entries 0 to 5 and the second starts at 6.
 */
#include "models/ScreenGroupColours.h"

#include "models/LayoutCells.h"

#include <algorithm>
#include <cstdint>

void BuildLayoutFromScreenGroups(ScreenLayout& layout, int wallCount,
                                 const std::array<ScreenGroupInfo, kScreenGroupCount>& groups,
                                 const std::array<WallColourTexts, kScreenGroupCount>& colours)
{
    constexpr std::int64_t kCells = ScreenLayout::kCellCapacity;
    std::int64_t first = 0;
    for (int wall = 0; wall < std::clamp(wallCount, 0, kScreenGroupCount); ++wall) {
        const std::int64_t columns = LayoutNumber(groups[wall].columnCountText);
        const std::int64_t rows = LayoutNumber(groups[wall].rowCountText);
        if (columns <= 0 || rows <= 0) {
            continue;
        }
        // Each wall's own table also holds 256 texts, so a 20 x 20 grid is cut from 400 to 256
        // before it is used as an index.
        const std::int64_t cells = std::min(columns * rows, kCells);
        for (std::int64_t cell = 0; cell < cells && first + cell < kCells; ++cell) {
            layout.cellRedTexts[first + cell] = colours[wall].red[cell];
            layout.cellGreenTexts[first + cell] = colours[wall].green[cell];
            layout.cellBlueTexts[first + cell] = colours[wall].blue[cell];
        }
        // Once the offset reaches 256, later walls write nothing.
        first = std::min(first + cells, kCells);
    }
}
