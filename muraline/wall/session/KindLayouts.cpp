/*
 * Fills a ScreenLayout with the wall a device kind starts from. Each kind's preset writes the grid
 * and port count first and then runs the shared output preset, which gives the cells one size and
 * colour and ends by updating the totals. The separation preset looks its grid up by model code;
 * the video-wall preset uses fixed numbers.
 */
#include "wall/session/KindLayouts.h"

#include "models/LayoutCells.h"
#include "models/ScreenLayout.h"

namespace {

// Values stand in the order of the struct's fields. In each row the ports equal rows times
// columns: 2 x 2 = 4 for 101 and 102, 2 x 3 = 6 for the others. Keep that when adding a model.
constexpr SeparationLimits kSeparationLimits[] = {
    {101, 2, 1024, 1024, 2, 2, 4},  {102, 4, 1024, 1024, 2, 2, 4}, {103, 2, 8, 16, 2, 3, 6},
    {104, 4, 8, 16, 2, 3, 6},       {105, 2048, 8, 16, 2, 3, 6},   {106, 2048, 60, 1024, 2, 3, 6},
    {107, 2048, 60, 1024, 2, 3, 6}, {108, 2, 60, 1024, 2, 3, 6},   {109, 4, 60, 1024, 2, 3, 6},
};

// Both wall kinds start on resolution 13 of the splicers' list, 1920 x 1080, with mode 1.
constexpr int kStartResolutionIndex = 13;
constexpr int kStartWidth = 1920;
constexpr int kStartHeight = 1080;

} // namespace

// The grid is set before: the totals follow from it.
void PresetOutputs(ScreenLayout& layout)
{
    layout.modeId = 1;
    layout.resolutionIndex = kStartResolutionIndex;
    layout.cellWidth = kStartWidth;
    layout.cellHeight = kStartHeight;
    layout.syncAllBrightness = true;
    layout.syncGroupBrightness = true;
    layout.syncRgb = true;
    layout.syncScreenBrightness = true;
    const QString width = QString::number(kStartWidth);
    const QString height = QString::number(kStartHeight);
    const QString midColour = QStringLiteral("128");
    // The whole capacity is filled, not only rows x columns, so cells outside the starting grid
    // hold valid texts too.
    for (std::size_t cell = 0; cell < ScreenLayout::kCellCapacity; ++cell) {
        layout.cellWidthTexts[cell] = width;
        layout.cellHeightTexts[cell] = height;
        layout.cellRedTexts[cell] = midColour;
        layout.cellGreenTexts[cell] = midColour;
        layout.cellBlueTexts[cell] = midColour;
    }
    UpdateLayoutTotals(layout);
}

std::optional<SeparationLimits> FindSeparationLimits(ModelCode code)
{
    for (const SeparationLimits& limits : kSeparationLimits) {
        if (limits.code == code) {
            return limits;
        }
    }
    return std::nullopt;
}

void PresetVideoWallLayout(ScreenLayout& layout)
{
    layout.cellCount = 16;
    layout.rows = 2;
    layout.columns = 2;
    PresetOutputs(layout);
}

void PresetSeparationLayout(ModelCode code, ScreenLayout& layout)
{
    if (const std::optional<SeparationLimits> limits = FindSeparationLimits(code)) {
        layout.maxWindowsPerOutput = limits->windowsPerOutput;
        layout.rows = limits->rows;
        layout.columns = limits->columns;
        layout.cellCount = limits->outputPorts;
        layout.cardCount = 1;
    }
    PresetOutputs(layout);
}
