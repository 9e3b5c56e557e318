#include "screens/rules/OutputTiming.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace OutputTiming {
namespace {

struct FixedFormat
{
    int width;
    int height;
    TimingBlock timing;
};

// Formats whose timing the generator would not reach: taken as they are, then fitted.
// {width, hFP, hSync, hBP, height, vFP, vSync, vBP, hPol, vPol, clock}
constexpr std::array kFixedFormats = {
    FixedFormat{800, 1600, {800, 104, 104, 96, 1600, 10, 5, 15, 1, 1, 108000}},
    FixedFormat{800, 1920, {800, 80, 80, 80, 1920, 10, 10, 10, 1, 1, 121750}},
};

struct ClockRow
{
    std::int64_t mostPixels;
    int clockKHz;
    int vFrontPorch;
    int vSync;
    int vBackPorch;
    int lineBudget; // pixels per line times (lines + 30) that the row's clock allows at 60 Hz
};

constexpr std::array kClockRows = {
    ClockRow{786432, 65000, 10, 6, 14, 1080000},
    ClockRow{2073600, 148500, 10, 6, 14, 2475000},
    ClockRow{INT64_MAX, 158000, 3, 5, 8, 2700000},
};

constexpr int kExtraLines = 30;
// The least horizontal blanking that holds a front porch and a sync of 4 each, the porch being
// a third of the blanking rounded up to 4.
constexpr int kLeastBlanking = 8;
constexpr float kLowestRefresh = 59.98F;
constexpr float kHighestRefresh = 60.0F;
// Bounds the fit's line steps; a timing of the rows above needs a few dozen at most.
constexpr int kMostFitSteps = 1 << 16;

int RoundUpTo4(int value)
{
    const int remainder = value % 4;
    return remainder > 0 ? value + 4 - remainder : value;
}

float Refresh(int clockKHz, std::int64_t totalPixels, std::int64_t totalLines)
{
    return static_cast<float>(clockKHz) * 1000.0F / static_cast<float>(totalPixels * totalLines);
}

TimingBlock Blanking(int width, int height)
{
    const std::int64_t pixels = std::int64_t{width} * height;
    const ClockRow* row = &kClockRows.back();
    for (const ClockRow& candidate : kClockRows) {
        if (pixels <= candidate.mostPixels) {
            row = &candidate;
            break;
        }
    }
    const int blanking =
        std::max(RoundUpTo4(row->lineBudget / (height + kExtraLines) - width), kLeastBlanking);
    const int frontPorch = RoundUpTo4(blanking / 3);
    return {width,
            frontPorch,
            frontPorch,
            blanking - 2 * frontPorch,
            height,
            row->vFrontPorch,
            row->vSync,
            row->vBackPorch,
            1,
            1,
            row->clockKHz};
}

// The lines to add (positive) or take off (negative) for a refresh of 59.98 to 60 Hz.
int FitLines(const TimingBlock& t)
{
    const std::int64_t totalPixels =
        std::int64_t{t.activeWidth} + t.hFrontPorch + t.hSync + t.hBackPorch;
    const std::int64_t totalLines =
        std::int64_t{t.activeHeight} + t.vFrontPorch + t.vSync + t.vBackPorch;
    int lines = 0;
    while (Refresh(t.pixelClockKHz, totalPixels, totalLines + lines) < kLowestRefresh &&
           totalLines + lines > 1 && -lines < kMostFitSteps) {
        --lines;
    }
    while (Refresh(t.pixelClockKHz, totalPixels, totalLines + lines) > kHighestRefresh &&
           lines < kMostFitSteps) {
        ++lines;
    }
    return lines;
}

} // namespace

int PixelLimit(bool large)
{
    return large ? kLargePixelLimit : kPixelLimit;
}

bool WithinPixelLimit(int width, int height, bool large)
{
    return std::int64_t{width} * height <= PixelLimit(large);
}

TimingBlock Generate(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    TimingBlock timing = Blanking(width, height);
    for (const FixedFormat& fixed : kFixedFormats) {
        if (fixed.width == width && fixed.height == height) {
            timing = fixed.timing;
        }
    }
    const int lines = FitLines(timing);
    if (lines >= 0) {
        timing.vBackPorch += lines;
        return timing;
    }
    // Lines taken off come out of the vertical back porch up to three at a time; each four
    // beyond that are made up by four pixels less horizontal back porch. Past what that porch
    // holds the refresh stays below 60 Hz: every vertical back porch above holds three lines.
    const int removed = -lines;
    int fours = removed / 4;
    int ones = removed % 4;
    if (fours > timing.hBackPorch / 4) {
        fours = timing.hBackPorch / 4;
        ones = 3;
    }
    timing.vBackPorch -= ones;
    timing.hBackPorch -= fours * 4;
    return timing;
}

TimingBlock Fit(const TimingBlock& current, int width, int height)
{
    if (current.activeWidth == width && current.activeHeight == height) {
        return current;
    }
    return Generate(width, height);
}

} // namespace OutputTiming
