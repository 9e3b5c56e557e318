/*
 * Checks how the parser cuts an H.264 byte stream into units at its start codes. A table of
 * buffers drives one parameterised test that compares offsets and lengths, and a separate test
 * walks the resulting list from the front. The expected offsets point past the start code, at the
 * unit's header byte.
 */
#include "H264VideoFrameParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using zr::player::GenericH264VideoFrameParser;

namespace {

struct SplitCase
{
    const char* name;
    std::vector<std::uint8_t> buffer;
    // Each unit as its offset into the buffer and its length.
    std::vector<std::pair<std::size_t, std::size_t>> units;
};

class Splitter : public testing::TestWithParam<SplitCase>
{};

TEST_P(Splitter, UnitsStartAtTheirHeaderByteAndEndAtTheNextStartCode)
{
    GenericH264VideoFrameParser parser;
    const std::vector<std::uint8_t>& buffer = GetParam().buffer;
    // Split answers true exactly when the row expects at least one unit.
    EXPECT_EQ(parser.Split(buffer.data(), buffer.size()), !GetParam().units.empty());
    // Must stop the test on a mismatch, since the loop uses the parser's count to index the
    // expected units.
    ASSERT_EQ(parser.Count(), GetParam().units.size());
    for (std::size_t i = 0; i < parser.Count(); ++i) {
        // Units point into the caller's buffer rather than at a copy, which is what makes this
        // subtraction meaningful; the buffer has to outlive them.
        EXPECT_EQ(parser.Units()[i].data - buffer.data(),
                  static_cast<std::ptrdiff_t>(GetParam().units[i].first))
            << "unit " << i;
        EXPECT_EQ(parser.Units()[i].length, GetParam().units[i].second) << "unit " << i;
    }
}

// In the second row the zero at offset 6 belongs to the four-byte code, so the first unit covers
// offsets 4 and 5 only. A buffer without a start code counts as one whole unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Splitter,
    testing::Values(
        SplitCase{
            "Three_byte_codes", {0, 0, 1, 0x67, 0xAA, 0, 0, 1, 0x68, 0xBB, 0xCC}, {{3, 2}, {8, 3}}},
        SplitCase{"Four_byte_codes", {0, 0, 0, 1, 0x67, 0xAA, 0, 0, 0, 1, 0x68}, {{4, 2}, {10, 1}}},
        // A 3-byte start code before a 4-byte one is a boundary of its own.
        SplitCase{"Three_before_four",
                  {0, 0, 1, 0x09, 0xF0, 0, 0, 1, 0x67, 0xAA, 0, 0, 0, 1, 0x65, 0x88},
                  {{3, 2}, {8, 2}, {14, 2}}},
        SplitCase{"Leading_garbage", {0x12, 0x34, 0, 0, 1, 0x41, 0x9A}, {{5, 2}}},
        SplitCase{"No_start_code", {0x67, 0x42, 0x00}, {{0, 3}}},
        SplitCase{"Start_code_only", {0, 0, 0, 1}, {}}, SplitCase{"Empty", {}, {}}),
    [](const testing::TestParamInfo<SplitCase>& row) { return std::string(row.param.name); });

TEST(Splitter, FirstAndRemoveFirstWalkTheList)
{
    const std::vector<std::uint8_t> buffer = {0, 0, 1, 0x67, 0, 0, 1, 0x68, 0x01};
    GenericH264VideoFrameParser parser;
    ASSERT_TRUE(parser.Split(buffer.data(), buffer.size()));
    EXPECT_EQ(parser.First().data, buffer.data() + 3);
    parser.RemoveFirst();
    EXPECT_EQ(parser.First().data, buffer.data() + 7);
    EXPECT_EQ(parser.First().length, 2u);
    parser.RemoveFirst();
    // The list of two is already empty here; removing once more must do no harm, and First then
    // gives a null unit.
    parser.RemoveFirst();
    EXPECT_EQ(parser.First().data, nullptr);
    EXPECT_EQ(parser.First().length, 0u);
}

} // namespace
