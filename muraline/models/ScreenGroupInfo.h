#pragma once

#include "models/TimingBlock.h"

#include <QString>

#include <array>
#include <cstdint>

// One screen group (wall) of the view; the view holds eight, numbered 1 to 8. Its output timing,
// its rectangle on the wall image, and its grid as the texts that the screen dialogs edit. Cell k
// is row k / columns, column k % columns: the width of column c is that of cell c, the height of
// row r that of cell r x columns. A plain value; a new record has every text empty.
struct ScreenGroupInfo
{
    static constexpr int kCellCapacity = 256;

    std::int32_t resolutionIndex = 0; // the output format: position in the group page's list
    std::int32_t value1 = 0;          // LCD mode, 0 or 1 (models 106 to 109)
    std::int32_t value2 = 0;          // refresh: 0 60 Hz, 1 50 Hz (models 106 to 109)
    // The output timing, in TimingBlock order: active width and height, porches and syncs in
    // pixels and lines, polarities 0 or 1, pixel clock in kHz.
    std::int32_t width = 0;
    std::int32_t hFrontPorch = 0;
    std::int32_t hSync = 0;
    std::int32_t hBackPorch = 0;
    std::int32_t height = 0;
    std::int32_t vFrontPorch = 0;
    std::int32_t vSync = 0;
    std::int32_t vBackPorch = 0;
    std::int32_t hPolarity = 0;
    std::int32_t vPolarity = 0;
    std::int32_t pixelClockKHz = 0;
    // Left, top, right, bottom in wall-image pixels, and whether they were set.
    std::array<std::int32_t, 4> rect = {};
    bool rectSet = false;
    bool enabled = false; // the group the wall shows
    QString columnCountText;
    QString rowCountText;
    QString text1; // the two monitor intervals of the splice settings
    QString text2;
    QString totalWidthText;  // sum of the widths of the first row's cells
    QString totalHeightText; // sum of the heights of the first column's cells
    std::array<QString, kCellCapacity> cellWidthTexts;
    std::array<QString, kCellCapacity> cellHeightTexts;
    std::int32_t gapHorizontal = 0; // the device's screen gaps
    std::int32_t gapVertical = 0;

    // The eleven timing fields (width to pixelClockKHz) as one block, and back.
    TimingBlock Timing() const
    {
        return {width, hFrontPorch, hSync,     hBackPorch, height,       vFrontPorch,
                vSync, vBackPorch,  hPolarity, vPolarity,  pixelClockKHz};
    }
    void SetTiming(const TimingBlock& timing)
    {
        width = timing.activeWidth;
        hFrontPorch = timing.hFrontPorch;
        hSync = timing.hSync;
        hBackPorch = timing.hBackPorch;
        height = timing.activeHeight;
        vFrontPorch = timing.vFrontPorch;
        vSync = timing.vSync;
        vBackPorch = timing.vBackPorch;
        hPolarity = timing.hPolarity;
        vPolarity = timing.vPolarity;
        pixelClockKHz = timing.pixelClockKHz;
    }

    bool operator==(const ScreenGroupInfo&) const = default;
};

inline constexpr int kScreenGroupCount = 8;
