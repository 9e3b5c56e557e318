#pragma once

#include <QString>

class DeviceType_State;
struct ScreenLayout;

// Gives the first cellCount cells of layout the size of entry resolutionIndex of the model's
// resolution list (in the layout's mode), makes wall 1 current and previous, and shows the whole
// wall (zoom 10, no scroll size). The caller sets the mode, the grid and the cell count before and
// recomputes the totals after.
void FillLayoutCells(int resolutionIndex, const DeviceType_State& model, ScreenLayout& layout);

// Recomputes the total width (cells of row 0) and height (cells of column 0) texts. Cells outside
// the record's 256 do not count.
void UpdateLayoutTotals(ScreenLayout& layout);

// The number at the start of a cell text: optional blanks, an optional sign, then decimal digits,
// held to the 32-bit range; 0 for a text that starts with no number ("12px" is 12, "px" is 0).
int LayoutNumber(const QString& text);
