#pragma once

#include "models/ScreenGroupInfo.h"
#include "models/ScreenLayout.h"

#include <QString>

#include <array>

// The colour-group dialog's red, green and blue texts of the cells of one wall.
struct WallColourTexts
{
    std::array<QString, ScreenLayout::kCellCapacity> red;
    std::array<QString, ScreenLayout::kCellCapacity> green;
    std::array<QString, ScreenLayout::kCellCapacity> blue;
};

// Writes the colours of walls 1 to wallCount, each wall's cells (its columns x rows) after the
// previous wall's, into the layout's per-cell colour tables; nothing else of the layout changes,
// and cells past the layout's 256 are not written. A wall whose grid text is empty, zero or
// negative contributes no cells; wallCount is held to 0 to 8.
void BuildLayoutFromScreenGroups(ScreenLayout& layout, int wallCount,
                                 const std::array<ScreenGroupInfo, kScreenGroupCount>& groups,
                                 const std::array<WallColourTexts, kScreenGroupCount>& colours);
