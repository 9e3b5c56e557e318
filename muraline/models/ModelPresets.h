#pragma once

#include <array>

class DeviceType_State;
struct ScreenLayout;

// A change of single cell sizes after the cells took the preset's resolution (W x H), for the
// models whose outputs together may not exceed a width, a height or a pixel count.
enum class CellAdjustment
{
    None,
    SharedPortWidth,  // cells 0 and 1 wider than value together: each becomes value / 2 wide
    SecondCellWidth,  // cell 1 is value - W wide
    SecondCellHeight, // cell 1 is value - H high
    LastCellsWidth,   // cells 2 and 3 are (value - W x H) x 2 / (2 x H) wide
    LastCellsHeight,  // cells 2 and 3 are (value - W x H) x 2 / (2 x W) high
};

// The layout of one screen mode; rows 0 means the model has none for the mode.
struct PresetShape
{
    int rows = 0;
    int columns = 0;
    int resolutionIndex = 0;
    int cellCount = 4;
    int maxWindows = 0;
    CellAdjustment adjustment = CellAdjustment::None;
    int adjustmentValue = 0;
};

// A model's layouts of modes 1 to 4, which of them is its default, and its layouts of further
// modes (resolution index 13 with 1 x 2 for mode 5, 2 x 1 for mode 6, 1 x 1 otherwise).
struct PresetSet
{
    std::array<PresetShape, 4> presets;
    int defaultPreset = 1;
    int byModeMaxWindows = 0; // 0: the model has no layouts of further modes
    // The presets show the ribbon's "Switch" category (with "Multi Screen") for mode 2 and its
    // "Switching" category for the others.
    bool switchesRibbon = false;
};

namespace ModelPresets {

// The layout of preset 1 to 4, or an empty layout where the set has none.
void Build(const DeviceType_State& model, const PresetSet& set, int preset, ScreenLayout& out);

// The layout of any mode number, or an empty layout for a set without further modes.
void BuildByMode(const DeviceType_State& model, const PresetSet& set, int mode, ScreenLayout& out);

} // namespace ModelPresets
