#include "fusion/AutoBlending.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using AutoBlending::Channel;
using AutoBlending::Fault;

struct Case
{
    const char* name;
    std::vector<int> shifts; // one per channel in use
    std::vector<int> bottomWidths;
    int inputWidth = 1920;
    int inputHeight = 1080;
    int format3D = 0;
    int layout = 0;
    bool cropAdjust = false;
    Fault fault = Fault::None;
    // x, y, width, height, right band, left band; worked out by hand from the shifts.
    std::vector<Channel> expected;
};

AutoBlending::Input InputOf(const Case& row)
{
    AutoBlending::Input input;
    input.channelCount = int(row.shifts.size());
    for (std::size_t k = 0; k < row.shifts.size(); ++k) {
        input.shifts[k] = row.shifts[k];
    }
    for (std::size_t k = 0; k < row.bottomWidths.size(); ++k) {
        input.bottomWidths[k] = row.bottomWidths[k];
    }
    input.inputWidth = row.inputWidth;
    input.inputHeight = row.inputHeight;
    input.format3D = row.format3D;
    input.projectionLayout = row.layout;
    input.cropAdjust = row.cropAdjust;
    return input;
}

class AutoBlendingTest : public ::testing::TestWithParam<Case>
{};

// Span S = last shift + 640; overlap B = 640 - (next shift - shift), at most 640; width
// W x 640 / S; x of a later channel (shift before + 640 - B) x W / S; each rounded up from .5.
const Case kCases[] = {
    // S = 1160, B = 120: 1920 x 640 / 1160 = 1059.3, 520 x 1920 / 1160 = 860.7.
    {"two channels in one row",
     {0, 520},
     {},
     1920,
     1080,
     0,
     0,
     false,
     Fault::None,
     {{0, 0, 1059, 1080, 120, 0}, {861, 0, 1059, 1080, 0, 120}}},
    // S = 1680: 1920 x 640 / 1680 = 731.4; 520 x 1920 / 1680 = 594.3; 1040 x 1920 / 1680 = 1188.6.
    {"three channels in one row",
     {0, 520, 1040},
     {},
     1920,
     1080,
     0,
     0,
     false,
     Fault::None,
     {{0, 0, 731, 1080, 120, 0}, {594, 0, 731, 1080, 120, 120}, {1189, 0, 731, 1080, 0, 120}}},
    // The middle channel's shift of 0 makes two rows of one channel each, each the whole width.
    {"no shift in the middle: two rows",
     {0, 0},
     {},
     1920,
     1080,
     0,
     0,
     false,
     Fault::None,
     {{0, 0, 1920, 1080, 0, 0}, {0, 0, 1920, 1080, 0, 0}}},
    // 0 / 700: B = -60, kept; S = 1340: 1920 x 640 / 1340 = 917.0; 700 x 1920 / 1340 = 1003.0.
    {"shifts further apart than a channel",
     {0, 700},
     {},
     1920,
     1080,
     0,
     0,
     false,
     Fault::None,
     {{0, 0, 917, 1080, -60, 0}, {1003, 0, 917, 1080, 0, -60}}},
    // 0 / 520 / 400: B[1] = 640 + 120 = 760, capped at 640; S = 1040; x2 = 520 x 1920 / 1040.
    {"overlap beyond a channel is capped",
     {0, 520, 400},
     {},
     1920,
     1080,
     0,
     0,
     false,
     Fault::None,
     {{0, 0, 1182, 1080, 120, 0}, {960, 0, 1182, 1080, 640, 120}, {960, 0, 1182, 1080, 0, 640}}},
    // W = 1080 from x0 = 960 - 540 = 420: 1080 x 640 / 1160 = 595.9; 520 x 1080 / 1160 + 420.
    {"crop adjust takes the middle square",
     {0, 520},
     {},
     1920,
     1080,
     0,
     0,
     true,
     Fault::None,
     {{420, 0, 596, 1080, 120, 0}, {904, 0, 596, 1080, 0, 120}}},
    // 3D side by side: always two rows; row 1 moves by half the width, widths halve.
    {"3D side by side",
     {0, 520},
     {},
     1920,
     1080,
     1,
     0,
     false,
     Fault::None,
     {{0, 0, 960, 1080, 0, 0}, {960, 0, 530, 1080, 0, 0}}},
    // 3D top and bottom: row 1 starts at half the height, each half high.
    {"3D top and bottom",
     {0, 520},
     {},
     1920,
     1080,
     2,
     0,
     false,
     Fault::None,
     {{0, 0, 1920, 540, 0, 0}, {0, 540, 1059, 540, 0, 0}}},
    // Three rows with bottom bands of 60: band height h = 1080 - 60 - 60 = 960, so the rows are
    // 1080 / 960 x 360 = 405 high and start at 1.125 x 0, 300 and 600.
    {"three rows",
     {0, 100, 200},
     {60, 60, 0},
     1920,
     1080,
     0,
     2,
     false,
     Fault::None,
     {{0, 0, 1920, 405, 0, 0}, {0, 338, 1661, 405, 0, 0}, {0, 675, 1463, 405, 0, 0}}},
    // Row 1 (shifts 0, 0) is 25000 wide: channels 0 and 1 keep what they were given; two rows
    // of a layout are 1080 / 720 x 360 high.
    {"too wide stops at that channel",
     {0, 520, 0, 0},
     {},
     25000,
     1080,
     0,
     1,
     false,
     Fault::Width,
     {{0, 0, 13793, 540, 120, 0}, {11207, 0, 13793, 540, 0, 120}}},
    {"odd count on two rows", {0, 0, 0}, {}, 1920, 1080, 0, 0, false, Fault::ChannelCount, {}},
    {"odd count in 3D", {0, 520, 1040}, {}, 1920, 1080, 3, 0, false, Fault::ChannelCount, {}},
    {"count not a multiple of the rows",
     {0, 520, 1040, 1560},
     {},
     1920,
     1080,
     0,
     2,
     false,
     Fault::ChannelCount,
     {}},
};

} // namespace

TEST_P(AutoBlendingTest, WorksOutCropsAndBandsFromTheShifts)
{
    const Case& row = GetParam();
    const AutoBlending::Result result = AutoBlending::Compute(InputOf(row));
    EXPECT_EQ(result.fault, row.fault);
    ASSERT_EQ(result.channels.size(), row.expected.size());
    for (std::size_t k = 0; k < row.expected.size(); ++k) {
        const Channel& got = result.channels[k];
        const Channel& want = row.expected[k];
        EXPECT_EQ(got, want) << "channel " << k << ": x " << got.cropX << " y " << got.cropY
                             << " w " << got.cropWidth << " h " << got.cropHeight << " right "
                             << got.rightWidth << " left " << got.leftWidth;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, AutoBlendingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                             std::string name = row.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });
