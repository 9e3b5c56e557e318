/*
 * Checks how the reader hands out bits from a start bit and a bit count, and what it answers once
 * they run out. The plain reads work on bytes written by hand, while the round trip takes its
 * codes from BitWriter, so reader and writer have to agree on them.
 */
#include "BitReader.h"

#include "BitWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using zr::player::BitReader;

namespace {

TEST(BitReader, ReadsMostSignificantFirstFromAStartOffset)
{
    // Bit 4 begins the low half of A5, so the reads give 5, then 3C, then the top bit of FF. That
    // uses 13 of the 20 bits and leaves 7.
    const std::vector<std::uint8_t> bytes = {0xA5, 0x3C, 0xFF};
    BitReader reader(bytes.data(), 4, 20);
    EXPECT_EQ(reader.Read(0), 0u);
    EXPECT_EQ(reader.Read(4), 0x5u);
    EXPECT_EQ(reader.Read(8), 0x3Cu);
    EXPECT_EQ(reader.ReadBit(), 1u);
    EXPECT_EQ(reader.BitsLeft(), 7u);
    EXPECT_FALSE(reader.Overrun());
}

TEST(BitReader, ShortReadsFillTheLowBitsWithZeroAndStopAtTheEnd)
{
    const std::vector<std::uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    BitReader reader(bytes.data(), 0, 36);
    // Above 32 counts as 32.
    EXPECT_EQ(reader.Read(40), 0xFFFFFFFFu);
    // Only four ones are left after 32 of the 36 bits; they land in the high half and zeros fill
    // the rest, 1111 0000.
    EXPECT_EQ(reader.Read(8), 0xF0u);
    EXPECT_TRUE(reader.Overrun());
    EXPECT_EQ(reader.Position(), 36u);
    EXPECT_EQ(reader.ReadBit(), 0u);
    EXPECT_EQ(reader.Position(), 36u);
}

TEST(BitReader, BackAndSkipStayInsideTheBits)
{
    const std::vector<std::uint8_t> bytes = {0x0F};
    BitReader reader(bytes.data(), 0, 8);
    reader.Skip(3);
    reader.Back(10);
    EXPECT_EQ(reader.Position(), 0u);
    reader.Skip(100);
    EXPECT_EQ(reader.Position(), 8u);
    reader.Back(4);
    EXPECT_EQ(reader.Read(4), 0xFu);
}

TEST(BitReader, ExpGolombCodesRoundTrip)
{
    // FFFFFFFE is the largest value whose code has 31 leading zeros, and the signed -7FFFFFFF is
    // written as that same code.
    const std::vector<std::uint64_t> unsignedValues = {0,   1,     2,           3,          7,
                                                       254, 65535, 0x7FFFFFFFu, 0xFFFFFFFEu};
    const std::vector<std::int64_t> signedValues = {0,    1,     -1,         2,          -2,
                                                    1000, -1000, 0x7FFFFFFF, -0x7FFFFFFF};
    player_test::BitWriter writer;
    for (const std::uint64_t value : unsignedValues) {
        writer.Ue(value);
    }
    for (const std::int64_t value : signedValues) {
        writer.Se(value);
    }
    writer.Trailing();
    BitReader reader(writer.Bytes().data(), 0, writer.Bytes().size() * 8);
    for (const std::uint64_t value : unsignedValues) {
        EXPECT_EQ(reader.Ue(), value);
    }
    for (const std::int64_t value : signedValues) {
        EXPECT_EQ(reader.Se(), value);
    }
    EXPECT_FALSE(reader.Failed());
}

TEST(BitReader, AnExpGolombCodeOfThirtyTwoZerosOrWithoutItsOneBitFails)
{
    player_test::BitWriter writer;
    // The one bit and 32 bits after it are present, so the failure comes from the number of zeros
    // and not from the end of the data.
    writer.Bits(0, 32).Bits(1, 1).Bits(0, 32).Trailing();
    BitReader reader(writer.Bytes().data(), 0, writer.Bytes().size() * 8);
    EXPECT_EQ(reader.Ue(), 0u);
    EXPECT_TRUE(reader.Failed());

    const std::vector<std::uint8_t> zeros = {0, 0};
    BitReader endless(zeros.data(), 0, 16);
    EXPECT_EQ(endless.Ue(), 0u);
    EXPECT_TRUE(endless.Failed());
    EXPECT_TRUE(endless.Overrun());
}

} // namespace
