#include "screens/rules/OutputTiming.h"

#include <gtest/gtest.h>

namespace {

struct GeneratedCase
{
    int width;
    int height;
    TimingBlock expected;
};

// {width, hFP, hSync, hBP, height, vFP, vSync, vBP, hPol, vPol, clock}
constexpr GeneratedCase kGenerated[] = {
    // First row, 60.07 Hz: one line added to the back porch.
    {1024, 768, {1024, 112, 112, 108, 768, 10, 6, 15, 1, 1, 65000}},
    // Second row, 59.94 Hz: one line taken off the back porch.
    {1920, 1080, {1920, 104, 104, 104, 1080, 10, 6, 13, 1, 1, 148500}},
    // Fixed format, 60.01 Hz: one line added.
    {800, 1600, {800, 104, 104, 96, 1600, 10, 5, 16, 1, 1, 108000}},
    // Fixed format, 60.03 Hz and 60.004 Hz after one line: two lines added.
    {800, 1920, {800, 80, 80, 80, 1920, 10, 10, 12, 1, 1, 121750}},
};

TEST(OutputTimingTest, GeneratesTheTimingOfEachRowAndFixedFormat)
{
    for (const GeneratedCase& c : kGenerated) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(OutputTiming::Generate(c.width, c.height), c.expected);
    }
}

// Where the row's clock leaves a blanking below 8 (or a negative one), the timing keeps a front
// porch and sync of 4, and the fit takes off no more lines than the back porches hold.
constexpr GeneratedCase kLeastBlanking[] = {
    // 2700000 / 1230 - 3840 is negative; the fit would take 531 lines, 3 can go.
    {3840, 1200, {3840, 4, 4, 0, 1200, 3, 5, 5, 1, 1, 158000}},
    // 2700000 / 664 = 4066: 4058 leaves exactly 8, 4062 leaves 4, raised to 8.
    {4058, 634, {4058, 4, 4, 0, 634, 3, 5, 6, 1, 1, 158000}},
    {4062, 634, {4062, 4, 4, 0, 634, 3, 5, 6, 1, 1, 158000}},
    // 2195 - 2150 = 45, rounded to 48: porches 16, 16, 16; the fit takes 17 lines off, 1 from
    // the vertical back porch and 16 pixels from the horizontal one.
    {2150, 1200, {2150, 16, 16, 0, 1200, 3, 5, 7, 1, 1, 158000}},
    // 44: porches 16, 16, 12; of the 16 lines to take off, 12 pixels and 3 lines can go.
    {2151, 1200, {2151, 16, 16, 0, 1200, 3, 5, 5, 1, 1, 158000}},
};

TEST(OutputTimingTest, SizesWithLittleBlankingKeepTheLeastThatHolds)
{
    for (const GeneratedCase& c : kLeastBlanking) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(OutputTiming::Generate(c.width, c.height), c.expected);
    }
    EXPECT_EQ(OutputTiming::Generate(-1, 600), OutputTiming::Generate(0, 600));
}

// Every size the large pixel limit lets through has a timing with no negative porch and a sync.
TEST(OutputTimingTest, EverySizeWithinTheLimitHasATimingThatHolds)
{
    for (int width = 0; width <= 4095; width += 61) {
        for (int height = 0; height <= 4000; height += 47) {
            if (!OutputTiming::WithinPixelLimit(width, height, true)) {
                continue;
            }
            const TimingBlock t = OutputTiming::Generate(width, height);
            ASSERT_TRUE(t.activeWidth == width && t.activeHeight == height && t.hFrontPorch >= 0 &&
                        t.hSync > 0 && t.hBackPorch >= 0 && t.vFrontPorch >= 0 && t.vSync > 0 &&
                        t.vBackPorch >= 0)
                << width << " x " << height;
        }
    }
}

TEST(OutputTimingTest, PixelLimits)
{
    EXPECT_FALSE(OutputTiming::WithinPixelLimit(1920, 1400, false));
    EXPECT_TRUE(OutputTiming::WithinPixelLimit(2000, 1300, false));
    EXPECT_TRUE(OutputTiming::WithinPixelLimit(3840, 1200, true));
    EXPECT_FALSE(OutputTiming::WithinPixelLimit(3840, 1201, true));
    EXPECT_TRUE(OutputTiming::WithinPixelLimit(0, 0, false));
}

TEST(OutputTimingTest, FitKeepsATimingOfTheSameSize)
{
    const TimingBlock given{1920, 88, 44, 148, 1080, 4, 5, 36, 1, 1, 148500};
    EXPECT_EQ(OutputTiming::Fit(given, 1920, 1080), given);
    EXPECT_EQ(OutputTiming::Fit(given, 1024, 768), OutputTiming::Generate(1024, 768));
}

} // namespace
