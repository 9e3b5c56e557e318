/*
 * Fills a ScreenLayout from a model's preset set, either for modes 1 to 4 through Build or for
 * other modes through BuildByMode. Both first reset the output, so every early return leaves an
 * empty layout. Then the cells take the size of the resolution index, Build alone adjusts single
 * cells, and the totals are updated last. Build can also change the ribbon through the model's
 * frame.
 */
#include "models/ModelPresets.h"

#include "models/DeviceType_State.h"
#include "models/LayoutCells.h"
#include "models/ModelFrame.h"
#include "models/ScreenLayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int kByModeResolutionIndex = 13;

// Keeps the number within the range of int before it becomes text, since the sizes are computed in
// 64 bits.
QString HeldNumber(std::int64_t value)
{
    return QString::number(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

// (budget - W x H) x 2 / (2 x side), truncated toward zero; no change where side is 0.
void SetLastCells(std::array<QString, ScreenLayout::kCellCapacity>& texts, int budget,
                  std::int64_t area, int side)
{
    // The side is the divisor below, so a cell without a size must stop here.
    if (side == 0) {
        return;
    }
    const QString size = HeldNumber((budget - area) * 2 / (std::int64_t{2} * side));
    texts[2] = size;
    texts[3] = size;
}

// Needs the cell size that FillLayoutCells has set, and changes only the texts of single cells.
// cellWidth and cellHeight keep the unadjusted size.
void Adjust(const PresetShape& shape, ScreenLayout& layout)
{
    const int width = layout.cellWidth;
    const int height = layout.cellHeight;
    const std::int64_t area = std::int64_t{width} * height;
    switch (shape.adjustment) {
    case CellAdjustment::None:
        break;
    case CellAdjustment::SharedPortWidth:
        // The two texts are added in 64 bits, and a sum equal to the limit is left alone: 1280 +
        // 1280 passes a limit of 2560.
        if (std::int64_t{LayoutNumber(layout.cellWidthTexts[0])} +
                LayoutNumber(layout.cellWidthTexts[1]) >
            shape.adjustmentValue) {
            layout.cellWidthTexts[0] = QString::number(shape.adjustmentValue / 2);
            layout.cellWidthTexts[1] = layout.cellWidthTexts[0];
        }
        break;
    case CellAdjustment::SecondCellWidth:
        layout.cellWidthTexts[1] = HeldNumber(std::int64_t{shape.adjustmentValue} - width);
        break;
    case CellAdjustment::SecondCellHeight:
        layout.cellHeightTexts[1] = HeldNumber(std::int64_t{shape.adjustmentValue} - height);
        break;
    case CellAdjustment::LastCellsWidth:
        SetLastCells(layout.cellWidthTexts, shape.adjustmentValue, area, height);
        break;
    case CellAdjustment::LastCellsHeight:
        SetLastCells(layout.cellHeightTexts, shape.adjustmentValue, area, width);
        break;
    }
}

void ShowSwitchRibbon(ModelFrame* frame, int preset)
{
    if (frame == nullptr) {
        return;
    }
    ModelUiPlan plan;
    // The two flags are opposites, so one call shows one category and hides the other.
    plan.categories = {{ModelFrame::kSwitchingCategory, preset != 2},
                       {ModelFrame::kSwitchCategory, preset == 2}};
    frame->ApplyModelUi(plan);
}

} // namespace

namespace ModelPresets {

void Build(const DeviceType_State& model, const PresetSet& set, int preset, ScreenLayout& out)
{
    // Runs before the preset number is checked, so even a number without a layout changes the
    // ribbon, and any number but 2 selects the switching category.
    if (set.switchesRibbon) {
        ShowSwitchRibbon(model.Host().frame, preset);
    }
    out = ScreenLayout();
    if (preset < 1 || preset > static_cast<int>(set.presets.size())) {
        return;
    }
    const PresetShape& shape = set.presets[static_cast<std::size_t>(preset - 1)];
    if (shape.rows == 0) {
        return;
    }
    out.modeId = preset;
    out.rows = shape.rows;
    out.columns = shape.columns;
    out.resolutionIndex = shape.resolutionIndex;
    out.cellCount = shape.cellCount;
    FillLayoutCells(shape.resolutionIndex, model, out);
    // Must stand between the two calls around it: it overwrites texts based on the filled cell
    // size, and the totals are to be updated after the last change of a cell.
    Adjust(shape, out);
    UpdateLayoutTotals(out);
    out.maxWindows = shape.maxWindows;
}

void BuildByMode(const DeviceType_State& model, const PresetSet& set, int mode, ScreenLayout& out)
{
    out = ScreenLayout();
    if (set.byModeMaxWindows == 0) {
        return;
    }
    out.modeId = mode;
    out.resolutionIndex = kByModeResolutionIndex;
    out.cellCount = 4;
    FillLayoutCells(kByModeResolutionIndex, model, out);
    // Mode 5 gives 1 row and 2 columns, mode 6 gives 2 rows and 1 column, and any other number
    // gives a single cell grid. The cell count stays 4 in each case.
    out.rows = mode == 6 ? 2 : 1;
    out.columns = mode == 5 ? 2 : 1;
    UpdateLayoutTotals(out);
    out.maxWindows = set.byModeMaxWindows;
}

} // namespace ModelPresets
