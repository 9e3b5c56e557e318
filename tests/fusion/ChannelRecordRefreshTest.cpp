/*
 * Checks how a controller's record is copied into a FusionChannel. Each table row gives the bytes
 * of one field, the value they must read as and a function that reads it; RecordWith puts those
 * bytes into a record of zeros. The first test refreshes a channel from each such record, then
 * reads the row's own field and the fields of the other rows, so that a wrong offset shows up on
 * either side. The second covers fields that a refresh must leave alone and a record that is too
 * short.
 */
#include "fusion/ChannelRecordRefresh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

struct RecordCase
{
    const char* field;
    // The bytes of the field in the record (first byte at offset), and what the field then reads.
    int offset;
    // Two bytes, low one first, for a word; a single byte for a gamma, a flag or the grid colour.
    std::vector<std::uint8_t> bytes;
    // Must differ from what the other fields read out of a record of zeros, or the leak check
    // would fail.
    int expected;
    // Gives plain fields, array elements and flags the same int form, so one loop can compare
    // them.
    std::function<int(const FusionChannel&)> read;
};

// Offsets worked out by hand: word n is bytes 2n (low) and 2n + 1 (high); the gammas are single
// signed bytes shown plus 10, the grid colour a byte counted from 1. Each field gets a value no
// other field gets, with a high byte wherever the field is a word.
const std::vector<RecordCase> kCases = {
    {"gridColor",
     8,
     {0x04},
     3,
     [](const FusionChannel& c) {
         // Counted from 1, the byte 4 reads as 3.
         return c.gridColor;
     }},
    {"blendLeftWidth",
     26,
     {0x78, 0x00},
     120,
     [](const FusionChannel& c) {
         return c.blendLeftWidth;
     }},
    {"blendRightWidth",
     28,
     {0x02, 0x01},
     0x102,
     [](const FusionChannel& c) {
         // Low byte first: 1 x 256 + 2 = 258. Swapped bytes would give 513.
         return c.blendRightWidth;
     }},
    {"blendLeftBlack",
     30,
     {0x03, 0x01},
     0x103,
     [](const FusionChannel& c) {
         return c.blendLeftBlack;
     }},
    {"blendRightBlack",
     32,
     {0x04, 0x01},
     0x104,
     [](const FusionChannel& c) {
         return c.blendRightBlack;
     }},
    {"blendLeftGamma",
     34,
     {0x08},
     18,
     [](const FusionChannel& c) {
         return c.blendLeftGamma;
     }},
    {"blendRightGamma",
     36,
     {0xEC},
     -10,
     [](const FusionChannel& c) {
         // 0xEC as a signed byte is -20, and plus 10 gives -10; read as unsigned it would give
         // 246.
         return c.blendRightGamma;
     }},
    {"gridMoveStep",
     38,
     {0x88, 0x13},
     5000,
     [](const FusionChannel& c) {
         // 0x13 x 256 + 0x88 = 4864 + 136 = 5000.
         return c.gridMoveStep;
     }},
    {"cropX",
     42,
     {0x06, 0x01},
     0x106,
     [](const FusionChannel& c) {
         return c.cropX;
     }},
    {"cropY",
     44,
     {0x07, 0x01},
     0x107,
     [](const FusionChannel& c) {
         return c.cropY;
     }},
    {"cropWidth",
     46,
     {0x08, 0x01},
     0x108,
     [](const FusionChannel& c) {
         return c.cropWidth;
     }},
    {"cropHeight",
     48,
     {0x00, 0x08},
     2048,
     [](const FusionChannel& c) {
         // The value sits wholly in the high byte, 8 x 256; a reader that took just the low byte
         // would get 0.
         return c.cropHeight;
     }},
    {"brightnessRed",
     56,
     {0x0A, 0x01},
     0x10A,
     [](const FusionChannel& c) {
         return c.brightnessRed;
     }},
    {"brightnessGreen",
     58,
     {0x0B, 0x01},
     0x10B,
     [](const FusionChannel& c) {
         return c.brightnessGreen;
     }},
    {"brightnessBlue",
     60,
     {0x0C, 0x01},
     0x10C,
     [](const FusionChannel& c) {
         return c.brightnessBlue;
     }},
    {"contrastRed",
     62,
     {0x0D, 0x01},
     0x10D,
     [](const FusionChannel& c) {
         return c.contrastRed;
     }},
    {"contrastGreen",
     64,
     {0x0E, 0x01},
     0x10E,
     [](const FusionChannel& c) {
         return c.contrastGreen;
     }},
    {"contrastBlue",
     66,
     {0x0F, 0x01},
     0x10F,
     [](const FusionChannel& c) {
         return c.contrastBlue;
     }},
    {"brightBand[0]",
     74,
     {0x10, 0x01},
     0x110,
     [](const FusionChannel& c) {
         // The seven bands are consecutive words: element n begins at byte 74 + 2n, so the last
         // one is at 86.
         return c.brightBand[0];
     }},
    {"brightBand[1]",
     76,
     {0x11, 0x01},
     0x111,
     [](const FusionChannel& c) {
         return c.brightBand[1];
     }},
    {"brightBand[2]",
     78,
     {0x12, 0x01},
     0x112,
     [](const FusionChannel& c) {
         return c.brightBand[2];
     }},
    {"brightBand[3]",
     80,
     {0x13, 0x01},
     0x113,
     [](const FusionChannel& c) {
         return c.brightBand[3];
     }},
    {"brightBand[4]",
     82,
     {0x14, 0x01},
     0x114,
     [](const FusionChannel& c) {
         return c.brightBand[4];
     }},
    {"brightBand[5]",
     84,
     {0x15, 0x01},
     0x115,
     [](const FusionChannel& c) {
         return c.brightBand[5];
     }},
    {"brightBand[6]",
     86,
     {0x16, 0x01},
     0x116,
     [](const FusionChannel& c) {
         return c.brightBand[6];
     }},
    {"blendTopGamma",
     88,
     {0x05},
     15,
     [](const FusionChannel& c) {
         return c.blendTopGamma;
     }},
    {"blendBottomGamma",
     90,
     {0xFF},
     9,
     [](const FusionChannel& c) {
         // 0xFF is -1 as a signed byte, so the field reads 9.
         return c.blendBottomGamma;
     }},
    {"blendTopBlack",
     92,
     {0x17, 0x01},
     0x117,
     [](const FusionChannel& c) {
         return c.blendTopBlack;
     }},
    {"blendBottomBlack",
     94,
     {0x18, 0x01},
     0x118,
     [](const FusionChannel& c) {
         return c.blendBottomBlack;
     }},
    {"brightBandParam",
     96,
     {0x19, 0x01},
     0x119,
     [](const FusionChannel& c) {
         return c.brightBandParam;
     }},
    {"blendLeftOn",
     22,
     {0x07},
     1,
     [](const FusionChannel& c) {
         // A nonzero byte counts as on, not just 1. The four flag rows share the expected value 1,
         // which the leak check allows because each record sets just one flag byte and the other
         // flags then read 0.
         return int(c.blendLeftOn);
     }},
    {"blendRightOn",
     24,
     {0x01},
     1,
     [](const FusionChannel& c) {
         return int(c.blendRightOn);
     }},
    {"blendTopOn",
     98,
     {0x80},
     1,
     [](const FusionChannel& c) {
         // Just the top bit is set, so a test of the lowest bit alone would miss it.
         return int(c.blendTopOn);
     }},
    {"blendBottomOn",
     100,
     {0x02},
     1,
     [](const FusionChannel& c) {
         return int(c.blendBottomOn);
     }},
    {"blendTopWidth",
     102,
     {0x1A, 0x01},
     0x11A,
     [](const FusionChannel& c) {
         return c.blendTopWidth;
     }},
    {"blendBottomWidth",
     104,
     {0x1B, 0x01},
     0x11B,
     [](const FusionChannel& c) {
         // Bytes 104 and 105 are the highest that the table uses.
         return c.blendBottomWidth;
     }},
};

// The record a controller keeps, with every other byte 0 (the grid colour byte then reads -1; the
// gammas 10): only the case's own field may take the case's value.
std::vector<char> RecordWith(const RecordCase& c)
{
    std::vector<char> record(180, 0);
    for (std::size_t i = 0; i < c.bytes.size(); ++i) {
        // The cast keeps the bit pattern, so 0xEC stays 0xEC even where char is signed.
        record[std::size_t(c.offset) + i] = char(c.bytes[i]);
    }
    return record;
}

} // namespace

TEST(ChannelRecordRefresh, EachFieldReadsItsOwnBytesOfTheRecord)
{
    for (const RecordCase& c : kCases) {
        FusionChannel channel;
        // An assertion rather than an expectation: after a refused record the reads below would
        // say nothing about the offsets.
        ASSERT_TRUE(RefreshChannelFromRecord(channel, RecordWith(c))) << c.field;
        EXPECT_EQ(c.read(channel), c.expected) << c.field;
        for (const RecordCase& other : kCases) {
            // Rows are told apart by offset, which no two of them share; this skips the comparison
            // of a field with itself.
            if (other.offset != c.offset) {
                EXPECT_NE(other.read(channel), c.expected)
                    << c.field << " leaks into " << other.field;
            }
        }
    }
}

TEST(ChannelRecordRefresh, KeepsTheFieldsNoRecordCarriesAndRefusesAShortRecord)
{
    FusionChannel channel;
    // None of these values is zero or empty, so a refresh from a record of zeros that reached them
    // would show.
    channel.ownLink = true;
    channel.controllerPort = QStringLiteral("2002");
    channel.rampRed[0] = 7;
    channel.gridAccuracy = 2;
    // Copied before the refresh, which changes channel; the short record is checked against this
    // state.
    FusionChannel expected = channel;
    ASSERT_TRUE(RefreshChannelFromRecord(channel, std::vector<char>(180, 0)));
    EXPECT_TRUE(channel.ownLink);
    EXPECT_EQ(channel.controllerPort, QLatin1String("2002"));
    EXPECT_EQ(channel.rampRed[0], 7);
    EXPECT_EQ(channel.gridAccuracy, 2);
    // Proves that the refresh did write to this channel: a gamma byte of 0 reads as 10.
    EXPECT_EQ(channel.blendLeftGamma, 10);

    FusionChannel untouched = expected;
    // 105 bytes end at index 104, one short of the high byte of blendBottomWidth. They are filled
    // with 1 so that a partly copied record would show, a word then reading 257.
    EXPECT_FALSE(RefreshChannelFromRecord(untouched, std::vector<char>(105, 1)));
    // Compares the whole channel: a refused record must leave no field changed.
    EXPECT_EQ(untouched, expected);
}
