#pragma once

#include "device/ModelCode.h"

struct GridScreenValues;
struct ScreenLayout;

// What the screen-groups command hands the screen layout grid dialog from the wall's layout,
// and what it takes back.
namespace GridScreenLayout {

// The dialog's values from the layout and the device's two gaps.
GridScreenValues ValuesOf(const ScreenLayout& layout, ModelCode modelCode, int gapHorizontal,
                          int gapVertical);

// Stores the dialog's result. On OK the grid (rows, columns, resolution, output size, screen
// sizes) and the totals of row 0 and column 0; after OK or Cancel the sync flag and the
// brightness texts. True when OK changed rows, columns, the resolution or a screen's size
// (texts compared without regard to case): the wall must be laid out again and the device told.
bool Store(const GridScreenValues& result, bool accepted, ScreenLayout& layout);

} // namespace GridScreenLayout
