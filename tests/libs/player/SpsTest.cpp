/*
 * Tests the reading of H.264 sequence parameter sets: picture size, frame rate and the refusal of
 * damaged units. WriteSps turns a few chosen fields into a bit-exact unit, the small helpers below
 * it vary those fields for the table, and Values runs parsing and derivation in one step. Units
 * captured as hex check the same path against real streams. The order of writes in WriteSps is the
 * syntax order of the standard, so a field moved or left out shifts all that follow.
 */
#include "BitWriter.h"
#include "SequenceParameterSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using zr::player::ParseSps;
using zr::player::ParseSpsUnits;
using zr::player::SpsRecord;
using zr::player::SpsValues;

namespace {

// The fields a test chooses; the rest of the SPS is written as a plain encoder writes it.
struct SpsFields
{
    // WriteSps adds the chroma and scaling fields for profile 100 only; with 66 the next two
    // fields are ignored.
    std::uint8_t profile = 66;
    std::uint32_t chromaFormat = 1;
    bool scalingLists = false;
    std::uint32_t widthMbs = 20;
    std::uint32_t heightMapUnits = 15;
    bool frameMbsOnly = true;
    // Crops count in crop units, not lines: one unit is two lines for 4:2:0 frames, four when
    // coded as fields, and one line for 4:4:4.
    std::uint32_t cropTop = 0;
    std::uint32_t cropBottom = 0;
    std::uint32_t cropLeft = 0;
    std::uint32_t cropRight = 0;
    // Left empty, the whole block of display information is absent, and timeScale is ignored.
    std::optional<std::uint32_t> unitsInTick;
    std::uint32_t timeScale = 0;
    // Zero writes picture-order type 2, which has no further fields; above zero writes type 1 with
    // a cycle of this length.
    std::uint32_t picOrderCycle = 0;
};

std::vector<std::uint8_t> WriteSps(const SpsFields& fields)
{
    player_test::BitWriter w;
    w.Bits(0x67, 8).Bits(fields.profile, 8).Bits(0, 8).Bits(30, 8).Ue(0);
    if (fields.profile == 100) {
        w.Ue(fields.chromaFormat);
        // Format 3 alone carries the flag for separate colour planes.
        if (fields.chromaFormat == 3) {
            w.Bit(0);
        }
        w.Ue(0).Ue(0).Bit(0).Bit(fields.scalingLists ? 1 : 0);
        if (fields.scalingLists) {
            // The first list with deltas that wrap past 255, then seven absent lists.
            w.Bit(1);
            for (int j = 0; j < 16; ++j) {
                // Values start from 8 and run modulo 256: 108, 58, 8, then -42 becomes 214. None
                // of the 16 comes to 0, which would end the deltas early and leave the reader out
                // of step.
                w.Se(j == 0 ? 100 : -50);
            }
            // Eight lists belong to chroma formats other than 3; the table turns lists on with
            // format 1.
            for (int i = 1; i < 8; ++i) {
                w.Bit(0);
            }
        }
    }
    w.Ue(0);
    if (fields.picOrderCycle > 0) {
        w.Ue(1).Bit(0).Se(-3).Se(2).Ue(fields.picOrderCycle);
        // The cap bounds the unit's size, yet lies above 256, so the refused length is still
        // written with all its offsets.
        for (std::uint32_t i = 0; i < fields.picOrderCycle && i < 300; ++i) {
            w.Se(1);
        }
    } else {
        w.Ue(2);
    }
    // Sizes are stored minus one, so both must be at least 1; zero would wrap around.
    w.Ue(1).Bit(0).Ue(fields.widthMbs - 1).Ue(fields.heightMapUnits - 1);
    w.Bit(fields.frameMbsOnly ? 1 : 0);
    // The flag for adaptive frame and field coding exists only when fields are allowed.
    if (!fields.frameMbsOnly) {
        w.Bit(1);
    }
    w.Bit(1);
    const bool crop = fields.cropTop + fields.cropBottom + fields.cropLeft + fields.cropRight > 0;
    w.Bit(crop ? 1 : 0);
    if (crop) {
        // The order is left, right, top, bottom, unlike the order in SpsFields.
        w.Ue(fields.cropLeft).Ue(fields.cropRight).Ue(fields.cropTop).Ue(fields.cropBottom);
    }
    w.Bit(fields.unitsInTick ? 1 : 0);
    if (fields.unitsInTick) {
        // Aspect ratio 1, no overscan, signal type, chroma location; timing; no HRD.
        w.Bit(1).Bits(1, 8).Bit(0).Bit(1).Bits(5, 3).Bit(0).Bit(0).Bit(0);
        // The tick counts fields, so the rate is scale / (2 * tick): 50 and 1 give 25.
        w.Bit(1).Bits(*fields.unitsInTick, 32).Bits(fields.timeScale, 32).Bit(1);
        w.Bit(0).Bit(0).Bit(0).Bit(1).Bit(1).Ue(0).Ue(0).Ue(16).Ue(16).Ue(2).Ue(3);
    }
    w.Trailing();
    return w.Escaped();
}

// Empty when either parsing or derivation refuses, so a caller cannot tell which of them did.
std::optional<SpsValues> Values(const std::vector<std::uint8_t>& unit)
{
    SpsRecord record;
    SpsValues values;
    if (!ParseSps(unit.data(), unit.size(), record) ||
        !zr::player::DeriveSpsValues(record, values)) {
        return std::nullopt;
    }
    return values;
}

std::vector<std::uint8_t> FromHex(const std::string& hex)
{
    std::vector<std::uint8_t> bytes;
    // Testing i + 1 avoids an underflow on an empty string and drops an odd last digit.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

struct SizeCase
{
    const char* name;
    SpsFields fields;
    std::uint16_t width;
    std::uint16_t height;
    // Whole frames per second, cut rather than rounded; 0 means the unit gives no rate.
    std::uint16_t frameRate;
};

class SpsSize : public testing::TestWithParam<SizeCase>
{};

TEST_P(SpsSize, GivesTheDisplayedSizeAndWholeFramesPerSecond)
{
    const std::optional<SpsValues> values = Values(WriteSps(GetParam().fields));
    ASSERT_TRUE(values);
    EXPECT_EQ(values->width, GetParam().width);
    EXPECT_EQ(values->height, GetParam().height);
    EXPECT_EQ(values->frameRate, GetParam().frameRate);
}

// Sizes are in macroblocks of 16 pixels: 120 by 68 is 1920 by 1088, and a bottom crop of 4 units
// takes 8 lines off to leave 1080.
SpsFields Fields(std::uint32_t widthMbs, std::uint32_t heightUnits, std::uint32_t cropBottom)
{
    SpsFields fields;
    fields.widthMbs = widthMbs;
    fields.heightMapUnits = heightUnits;
    fields.cropBottom = cropBottom;
    return fields;
}

SpsFields WithTiming(SpsFields fields, std::uint32_t unitsInTick, std::uint32_t timeScale)
{
    fields.unitsInTick = unitsInTick;
    fields.timeScale = timeScale;
    return fields;
}

// Doubles what a map unit covers: 34 units are 34 * 32 = 1088 lines, and a crop of 2 takes off 8.
SpsFields Interlaced(SpsFields fields)
{
    fields.frameMbsOnly = false;
    return fields;
}

SpsFields HighProfile(SpsFields fields, std::uint32_t chromaFormat, bool scalingLists)
{
    fields.profile = 100;
    fields.chromaFormat = chromaFormat;
    fields.scalingLists = scalingLists;
    return fields;
}

SpsFields WithPicOrderCycle(SpsFields fields, std::uint32_t count)
{
    fields.picOrderCycle = count;
    return fields;
}

// The rate of 60000 over 2 * 1001 is 29.97 and comes out as 29. The cycle of 255 is the longest
// that must still parse; 256 is among the damaged units.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpsSize,
    testing::Values(
        SizeCase{"Full_HD_cropped_bottom", Fields(120, 68, 4), 1920, 1080, 0},
        SizeCase{"Tick_1_scale_50", WithTiming(Fields(20, 15, 0), 1, 50), 320, 240, 25},
        SizeCase{"NTSC_rate_is_cut", WithTiming(Fields(20, 15, 0), 1001, 60000), 320, 240, 29},
        // A zero tick is read again three bytes on, where it is again zero here: no rate.
        SizeCase{"Zero_tick", WithTiming(Fields(20, 15, 0), 0, 50), 320, 240, 0},
        // Coded as fields: map units are macroblock pairs and the crop counts two lines per unit.
        SizeCase{"Interlaced_1080", Interlaced(Fields(120, 34, 2)), 1920, 1080, 0},
        SizeCase{"Interlaced_240", Interlaced(Fields(20, 8, 4)), 320, 240, 0},
        SizeCase{"High_4_2_0_scaling_lists", HighProfile(Fields(120, 68, 4), 1, true), 1920, 1080,
                 0},
        // 4:4:4 crops in single lines.
        SizeCase{"High_4_4_4", HighProfile(Fields(120, 68, 8), 3, false), 1920, 1080, 0},
        SizeCase{"Pic_order_cycle", WithPicOrderCycle(Fields(20, 15, 0), 255), 320, 240, 0}),
    [](const testing::TestParamInfo<SizeCase>& row) { return std::string(row.param.name); });

TEST(Sps, RealEncoderUnitsWithEmulationPreventionBytes)
{
    // A progressive 320x240 and an interlaced 1920x1080 stream at 25 frames per second, each
    // with 00 00 03 inside its timing fields.
    const std::optional<SpsValues> progressive =
        Values(FromHex("6742c00dda0507ec0440000003004000000c83c50aa8"));
    ASSERT_TRUE(progressive);
    EXPECT_EQ(progressive->width, 320);
    EXPECT_EQ(progressive->height, 240);
    // The size lies before the timing fields, so it is the rate that would go wrong if the 03
    // bytes were read as data.
    EXPECT_EQ(progressive->frameRate, 25);
    const std::optional<SpsValues> interlaced =
        Values(FromHex("674d4028f403c0227ef011000003000100000300321f162ea0"));
    ASSERT_TRUE(interlaced);
    EXPECT_EQ(interlaced->width, 1920);
    EXPECT_EQ(interlaced->height, 1080);
    EXPECT_EQ(interlaced->frameRate, 25);
}

TEST(Sps, DamagedUnitsAreRefused)
{
    std::vector<std::vector<std::uint8_t>> damaged;
    // Not an SPS (a PPS header byte).
    std::vector<std::uint8_t> pps = WriteSps(Fields(20, 15, 0));
    pps[0] = 0x68;
    damaged.push_back(pps);
    // Cut before the picture size.
    damaged.push_back(std::vector<std::uint8_t>(pps.begin(), pps.begin() + 5));
    // The cut copy inherited the changed header byte; it is put back so that the unit is refused
    // for its length, not its type.
    damaged[1][0] = 0x67;
    // A width code of 32 leading zeros.
    player_test::BitWriter w;
    w.Bits(0x67, 8).Bits(66, 8).Bits(0, 8).Bits(30, 8).Ue(0).Ue(0).Ue(2).Ue(1).Bit(0);
    // Such a code means 2^32 - 1 plus the 32 bits after the one, here 4294967295; adding one for
    // the width would wrap to 0. The fields after it are well formed.
    w.Bits(0, 32).Bits(1, 1).Bits(0, 32).Ue(14).Bit(1).Bit(1).Bit(0).Bit(0).Trailing();
    damaged.push_back(w.Bytes());
    // A width beyond 16 bits, and a crop that takes the whole picture.
    damaged.push_back(WriteSps(Fields(4097, 15, 0)));
    // The width above is 4097 * 16 = 65552, over the 65535 limit; here 120 units of two lines
    // equal all 240 lines.
    damaged.push_back(WriteSps(Fields(20, 15, 120)));
    // A picture-order cycle longer than H.264 allows.
    damaged.push_back(WriteSps(WithPicOrderCycle(Fields(20, 15, 0), 256)));
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_FALSE(Values(damaged[i])) << "case " << i;
    }
}

TEST(Sps, UnitsOfABufferReplaceTheRecordOnlyWhenTheyParse)
{
    std::vector<std::uint8_t> buffer = {0, 0, 0, 1};
    const std::vector<std::uint8_t> full = WriteSps(Fields(120, 68, 4));
    buffer.insert(buffer.end(), full.begin(), full.end());
    // A picture parameter set after the SPS must neither spoil the result nor turn the answer to
    // false.
    buffer.insert(buffer.end(), {0, 0, 1, 0x68, 0xCE, 0x38, 0x80});
    SpsRecord record;
    SpsValues values;
    ASSERT_TRUE(ParseSpsUnits(buffer.data(), buffer.size(), record, values));
    EXPECT_EQ(values.width, 1920);
    EXPECT_EQ(values.height, 1080);
    EXPECT_EQ(record.pic_width_in_mbs_minus1, 119u);

    // Ends right after the profile byte. The same record and values go in again, so the checks
    // below show that a failed parse left both as they were.
    const std::vector<std::uint8_t> broken = {0, 0, 1, 0x67, 0x42};
    EXPECT_FALSE(ParseSpsUnits(broken.data(), broken.size(), record, values));
    EXPECT_EQ(values.width, 1920);
    EXPECT_EQ(record.pic_width_in_mbs_minus1, 119u);
}

} // namespace
