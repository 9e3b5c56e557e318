#pragma once

#include <cstdint>

// An output timing as the screen groups, the custom output format dialog and the group pages
// exchange it: eleven values in this order. Sizes, porches and syncs in pixels or lines, the
// polarities 0 or 1, the pixel clock in kHz.
struct TimingBlock
{
    std::int32_t activeWidth = 0;
    std::int32_t hFrontPorch = 0;
    std::int32_t hSync = 0;
    std::int32_t hBackPorch = 0;
    std::int32_t activeHeight = 0;
    std::int32_t vFrontPorch = 0;
    std::int32_t vSync = 0;
    std::int32_t vBackPorch = 0;
    std::int32_t hPolarity = 0;
    std::int32_t vPolarity = 0;
    std::int32_t pixelClockKHz = 0;

    bool operator==(const TimingBlock&) const = default;
};
