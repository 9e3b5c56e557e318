/*
 * Holds the constant layouts of the screen modes, one PresetSet per model or group of models. The
 * set builders cover families that differ only in a resolution index, a window limit or a size
 * limit, and the remaining sets are written out. A preset's position in its set is its mode minus
 * 1, so the order of the entries must not change. Everything is computed at compile time, and
 * ModelPresets::Build later turns an entry into a ScreenLayout.
 */
#pragma once

// The layout presets of the models; the model table reads them, nothing else does.

#include "models/ModelPresets.h"

namespace PresetData {

// Fixes the cell count at 4 whatever the grid is, so a 1 x 2 preset also carries four cells. A
// layout with another count has to be written as a PresetShape, as mode 3 of the 3100 is.
constexpr PresetShape Preset(int rows, int columns, int resolutionIndex, int maxWindows,
                             CellAdjustment adjustment = CellAdjustment::None, int value = 0)
{
    return {rows, columns, resolutionIndex, 4, maxWindows, adjustment, value};
}

// Has zero rows, which Build takes as no layout for the mode. It keeps the place in the set so
// that later modes stay at their positions.
inline constexpr PresetShape kNone{};

// What the adjusted cells keep within: the width of one output's two ports (711A, 711B, 711C,
// 707), the width or height of the 713P's two outputs together, and the pixels of the four
// outputs of the 717P and the 719.
inline constexpr int kPortPair711A = 2560;
inline constexpr int kPortPair711B = 2048;
inline constexpr int kPortPair711C = 4096;
inline constexpr int kPortPair707 = 2560;
inline constexpr int kWidth713P = 2560;
inline constexpr int kHeight713P = 1536;
inline constexpr int kPixels717P = 2600000;
inline constexpr int kPixels719 = 3150000;

// A portPair of 0 leaves mode 1 without a width limit. With a limit of 2560, two cells of 1920 add
// up to 3840 and each becomes 1280 wide. Mode 2 has no layout.
constexpr PresetSet PortPairSet(int resolutionIndex, int portPair)
{
    const CellAdjustment adjustment =
        portPair == 0 ? CellAdjustment::None : CellAdjustment::SharedPortWidth;
    return {{Preset(1, 2, resolutionIndex, 2, adjustment, portPair), kNone,
             Preset(1, 1, resolutionIndex, 2), Preset(1, 1, resolutionIndex, 2)}};
}

// The closing true makes Build switch the ribbon category as well. The 0 before it means that
// BuildByMode gives an empty layout for these models.
constexpr PresetSet SwitchingSet(int defaultPreset, int maxWindows)
{
    return {{Preset(1, 2, 13, maxWindows), Preset(1, 1, 13, maxWindows),
             Preset(2, 1, 13, maxWindows), Preset(1, 1, 13, maxWindows)},
            defaultPreset,
            0,
            true};
}

// Mode 2, the 4 x 1 column, has a window limit of its own. Mode 4 has no layout, the default is
// the 2 x 2 of mode 3, and no layouts of further modes exist.
constexpr PresetSet FourOutputSet(int resolutionIndex, int maxWindows, int mode2MaxWindows)
{
    return {{Preset(1, 4, resolutionIndex, maxWindows),
             Preset(4, 1, resolutionIndex, mode2MaxWindows),
             Preset(2, 2, resolutionIndex, maxWindows), kNone},
            3};
}

constexpr PresetSet Wall729Set(int maxWindows, int byModeMaxWindows)
{
    return {{Preset(1, 4, 13, maxWindows), Preset(4, 1, 13, maxWindows),
             Preset(2, 2, 13, maxWindows), Preset(1, 1, 13, maxWindows)},
            3,
            byModeMaxWindows};
}

// The budget covers one unadjusted cell and one adjusted cell together. With 2600000 and cells of
// 1920 x 1080, 526400 pixels are left, so in mode 1 the last two cells become 487 wide. Mode 4 is
// not adjusted.
constexpr PresetSet PixelBudgetSet(int pixels, int maxWindows)
{
    return {{Preset(1, 4, 13, maxWindows, CellAdjustment::LastCellsWidth, pixels),
             Preset(4, 1, 13, maxWindows, CellAdjustment::LastCellsHeight, pixels),
             Preset(2, 2, 13, maxWindows, CellAdjustment::LastCellsHeight, pixels),
             Preset(1, 1, 13, maxWindows)},
            3,
            maxWindows};
}

// 301, 402 and 703: one output at 1920 x 1080.
inline constexpr PresetSet kPresetsSingleOutput{{Preset(1, 1, 6, 1)}};
// Presets that are not listed, here modes 2 to 4, keep the default of zero rows and so have no
// layout.
inline constexpr PresetSet kPresets404{{Preset(1, 1, 4, 2)}};
inline constexpr PresetSet kPresets408{
    {Preset(1, 2, 0, 2), Preset(2, 1, 0, 2), Preset(1, 1, 0, 2), Preset(1, 1, 0, 2)}};
inline constexpr PresetSet kPresets705{{Preset(1, 2, 6, 2)}};
inline constexpr PresetSet kPresets711A = PortPairSet(14, kPortPair711A);
inline constexpr PresetSet kPresets711B = PortPairSet(14, kPortPair711B);
inline constexpr PresetSet kPresets711C = PortPairSet(14, kPortPair711C);
inline constexpr PresetSet kPresets707 = PortPairSet(5, kPortPair707);
inline constexpr PresetSet kPresets709 = PortPairSet(5, 0);
// 713 and 3500A start in mode 4, 717D in mode 1.
inline constexpr PresetSet kPresets713 = SwitchingSet(4, 2);
inline constexpr PresetSet kPresets717D = SwitchingSet(1, 2);
inline constexpr PresetSet kPresets717 = SwitchingSet(1, 3);
inline constexpr PresetSet kPresets727 = FourOutputSet(12, 6, 3);
inline constexpr PresetSet kPresets727N = FourOutputSet(13, 6, 3);
inline constexpr PresetSet kPresets412L = FourOutputSet(5, 4, 4);
// 729, 7Y7 and 731.
inline constexpr PresetSet kPresets729 = Wall729Set(6, 6);
// 723 and 725.
inline constexpr PresetSet kPresets723 = Wall729Set(4, 4);
// The presets allow 4 windows but the further modes 6, which is why Wall729Set takes two limits.
inline constexpr PresetSet kPresetsZ9 = Wall729Set(4, 6);
// 3100 and 3150: mode 3 is a 3 x 4 wall of twelve outputs.
inline constexpr PresetSet kPresets3100{
    {Preset(1, 4, 13, 6), Preset(4, 1, 13, 6), PresetShape{3, 4, 13, 12, 8}, Preset(1, 1, 13, 6)},
    3,
    6};
// 719 and 721.
inline constexpr PresetSet kPresets719 = PixelBudgetSet(kPixels719, 4);
inline constexpr PresetSet kPresets717P = PixelBudgetSet(kPixels717P, 3);
inline constexpr PresetSet kPresets715E{
    {Preset(1, 2, 13, 4), kNone, Preset(2, 1, 13, 4), Preset(1, 1, 13, 4)}, 1, 6};
// The second cell gets what the first leaves of the limit: beside a cell 1920 wide, 640 of the
// 2560 remain in mode 1. Mode 3 does the same with the height.
inline constexpr PresetSet kPresets713P{
    {Preset(1, 2, 13, 3, CellAdjustment::SecondCellWidth, kWidth713P), kNone,
     Preset(2, 1, 13, 3, CellAdjustment::SecondCellHeight, kHeight713P), Preset(1, 1, 13, 3)},
    1,
    6};
inline constexpr PresetSet kPresets313{{Preset(1, 2, 4, 3), Preset(2, 1, 4, 3)}};

} // namespace PresetData
