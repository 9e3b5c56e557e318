#include "screens/rules/OutputTiming.h"

#include <gtest/gtest.h>

#include <optional>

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
        const std::optional<TimingBlock> timing = OutputTiming::Generate(c.width, c.height);
        ASSERT_TRUE(timing);
        EXPECT_EQ(*timing, c.expected);
    }
}

TEST(OutputTimingTest, RefusesSizesWhoseBlankingWouldBeNegative)
{
    // 2700000 / 1230 - 3840 and 2700000 / 664 - 4095 are negative blankings.
    EXPECT_FALSE(OutputTiming::Generate(3840, 1200));
    EXPECT_FALSE(OutputTiming::Generate(4095, 634));
    EXPECT_FALSE(OutputTiming::Generate(-1, 600));
    // 2700000 / 664 = 4066: a width of 4058 leaves a blanking of 8 (front porch and sync 4,
    // back porch 0); 4062 leaves 4, whose back porch would be 4 - 2 x 4.
    EXPECT_TRUE(OutputTiming::Generate(4058, 634));
    EXPECT_FALSE(OutputTiming::Generate(4062, 634));
}

TEST(OutputTimingTest, TheLargestWidthIsTheLastOneTheTimingHolds)
{
    // 4066 - 4061 = 5, rounded up to 8: front porch and sync 4, back porch 0.
    EXPECT_EQ(OutputTiming::LargestWidth(4095, 634), 4061);
    // 2195 - 2150 = 45, rounded to 48: porches 16, 16, 16. The fit then takes 17 lines off,
    // 1 from the vertical back porch and 16 pixels from the horizontal one; at 2151 that back
    // porch is 12 and would go negative.
    EXPECT_EQ(OutputTiming::LargestWidth(3840, 1200), 2150);
    EXPECT_EQ(OutputTiming::Generate(2150, 1200),
              (TimingBlock{2150, 16, 16, 0, 1200, 3, 5, 7, 1, 1, 158000}));
    EXPECT_FALSE(OutputTiming::Generate(2151, 1200));
    EXPECT_EQ(OutputTiming::LargestWidth(1920, 1080), 1920);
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
