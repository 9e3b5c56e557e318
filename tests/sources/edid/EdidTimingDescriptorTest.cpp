/*
 * Checks the 18-byte detailed timing descriptor made for a picture size: which pixel clock is
 * chosen, how the blanking is shared out, and which sizes get no descriptor. The table test
 * decodes the bytes with its own reader instead of code from the program, and one more test pins a
 * whole descriptor.
 */
#include "sources/edid/EdidTimingDescriptor.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The fields a descriptor holds, read back by hand from its bytes.
struct Fields
{
    int clock10kHz;
    int width;
    int hBlank;
    int height;
    int vBlank;
    int hTotal;
    int vTotal;
};

// Low bytes stand alone and the upper four bits come in pairs, so 80 and 70 hex give a width of
// 780 hex, 1920. Bytes 12 to 14, the image size in standard EDID, hold the totals here. Needs at
// least 15 bytes.
Fields Read(const QByteArray& d)
{
    auto u = [&d](int i) {
        return static_cast<int>(static_cast<unsigned char>(d[i]));
    };
    return {u(0) | u(1) << 8,           u(2) | (u(4) >> 4) << 8,   u(3) | (u(4) & 0x0F) << 8,
            u(5) | (u(7) >> 4) << 8,    u(6) | (u(7) & 0x0F) << 8, u(12) | (u(14) >> 4) << 8,
            u(13) | (u(14) & 0x0F) << 8};
}

// The expected values fit 60 frames a second. For 1920x1080 at 148.5 MHz a frame has 2475000
// pixels: a horizontal blank of 100 leaves 1225 lines, a vertical blank of 145, so it climbs to
// 200, which leaves 1167 lines and 87.
struct Case
{
    const char* name;
    int width;
    int height;
    int clock10kHz; // 0: no descriptor
    int hBlank;
    int vBlank;
};

class TimingDescriptorTest : public testing::TestWithParam<Case>
{};

TEST_P(TimingDescriptorTest, ClassAndBlanking)
{
    const Case& c = GetParam();
    const std::optional<QByteArray> made = MakeTimingDescriptor(c.width, c.height);
    if (c.clock10kHz == 0) {
        EXPECT_FALSE(made.has_value());
        return;
    }
    ASSERT_TRUE(made.has_value());
    // Checked before Read, which indexes the bytes directly.
    ASSERT_EQ(made->size(), 18);
    const Fields f = Read(*made);
    EXPECT_EQ(f.clock10kHz, c.clock10kHz);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.hBlank, c.hBlank);
    EXPECT_EQ(f.vBlank, c.vBlank);
    EXPECT_EQ(f.hTotal, c.width + c.hBlank);
    EXPECT_EQ(f.vTotal, c.height + c.vBlank);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, TimingDescriptorTest, testing::Values(
    // Landscape: the horizontal blank climbs by 100 while the vertical one exceeds 100.
    Case{"FullHd", 1920, 1080, 14850, 200, 87},
    Case{"StopsAt800", 1280, 720, 14850, 800, 469},
    Case{"FirstStep", 1920, 1200, 14850, 100, 25},
    Case{"StepsBack", 1500, 1445, 14850, 100, 101},
    Case{"TotalCapped", 3840, 400, 14850, 255, 204},
    Case{"NextClass", 2000, 1200, 21600, 800, 85},
    Case{"Qhd", 2560, 1440, 29700, 700, 78},
    // Portrait: the vertical blank is searched the same way and stops at a horizontal blank
    // above 10.
    Case{"Portrait297", 1600, 2400, 29700, 50, 600},
    Case{"PortraitShortBlank", 1560, 3000, 29700, 36, 100},
    Case{"PortraitBlank11", 1585, 3000, 29700, 11, 100},
    Case{"PortraitBlank10", 1586, 3000, 0, 0, 0},
    Case{"Portrait148", 1080, 1920, 14850, 87, 200},
    // No descriptor.
    Case{"PortraitNoBlank", 1700, 2900, 0, 0, 0},
    Case{"TooWide", 3841, 100, 0, 0, 0},
    Case{"Uhd", 3840, 2160, 0, 0, 0},
    Case{"OverBudget", 2000, 2476, 0, 0, 0},
    Case{"NoWidth", 0, 1080, 0, 0, 0},
    Case{"NoHeight", 1920, 0, 0, 0, 0},
    Case{"Negative", -1920, 1080, 0, 0, 0}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });
// clang-format on

TEST(TimingDescriptor, FullHdByteForByte)
{
    // Also covers what Read skips: bytes 8 to 11 and 15 to 17.
    const std::optional<QByteArray> made = MakeTimingDescriptor(1920, 1080);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->toHex().toUpper(), QByteArray("023A80C870385740141E3600488F8400001E"));
}

} // namespace
