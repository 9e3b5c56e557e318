/*
 * Copies the wall's layout into the grid dialog's values and the result back into the layout. The
 * way back has two stages: sync flag and brightness are stored in either case, the grid only when
 * the dialog was accepted. The gaps come from the caller on the way in and are not written to the
 * layout on the way out.
 */
#include "screens/rules/GridScreenLayout.h"

#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"
#include "screens/rules/GridScreenForm.h"

namespace GridScreenLayout {

GridScreenValues ValuesOf(const ScreenLayout& layout, ModelCode modelCode, int gapHorizontal,
                          int gapVertical)
{
    GridScreenValues values;
    values.modelCode = modelCode;
    values.rows = layout.rows;
    values.columns = layout.columns;
    values.resolutionIndex = layout.resolutionIndex;
    values.outputWidth = layout.cellWidth;
    values.outputHeight = layout.cellHeight;
    // The wall's cell count becomes the upper bound for rows x columns in the dialog.
    values.cellLimit = layout.cellCount;
    values.widthTexts = layout.cellWidthTexts;
    values.heightTexts = layout.cellHeightTexts;
    values.gapHorizontal = gapHorizontal;
    values.gapVertical = gapVertical;
    values.syncBrightness = layout.syncScreenBrightness;
    values.redTexts = layout.cellRedTexts;
    values.greenTexts = layout.cellGreenTexts;
    values.blueTexts = layout.cellBlueTexts;
    return values;
}

namespace {

// Compares all cells, also those outside the grid in use, so a difference there counts as a change
// too.
bool SameTexts(const std::array<QString, ScreenLayout::kCellCapacity>& a,
               const std::array<QString, GridScreenValues::kCells>& b)
{
    for (std::size_t cell = 0; cell < a.size(); ++cell) {
        if (a[cell].compare(b[cell], Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool Store(const GridScreenValues& result, bool accepted, ScreenLayout& layout)
{
    // The text arrays are copied whole and compared index by index, which needs equal capacities.
    static_assert(GridScreenValues::kCells == ScreenLayout::kCellCapacity);
    layout.syncScreenBrightness = result.syncBrightness;
    layout.cellRedTexts = result.redTexts;
    layout.cellGreenTexts = result.greenTexts;
    layout.cellBlueTexts = result.blueTexts;
    if (!accepted) {
        return false;
    }
    // Compared before the assignments below, which would otherwise make both sides equal and the
    // result false.
    const bool changed = layout.rows != result.rows || layout.columns != result.columns ||
                         layout.resolutionIndex != result.resolutionIndex ||
                         !SameTexts(layout.cellWidthTexts, result.widthTexts) ||
                         !SameTexts(layout.cellHeightTexts, result.heightTexts);
    layout.rows = result.rows;
    layout.columns = result.columns;
    layout.resolutionIndex = result.resolutionIndex;
    layout.cellWidth = result.outputWidth;
    layout.cellHeight = result.outputHeight;
    layout.cellWidthTexts = result.widthTexts;
    layout.cellHeightTexts = result.heightTexts;
    // Comes last, so that the totals are worked out from the new grid and sizes.
    UpdateLayoutTotals(layout);
    return changed;
}

} // namespace GridScreenLayout
