/*
 * Checks the bounds of the code that reads received bytes: fields past the end come back as
 * nullopt, and indices and counts given by the device are held to the size of their table.
 * LongFrameFields narrows a frame to the part before its checksum, so a field read there cannot
 * pick up the trailer.
 */
#include "link/protocol/ByteReader.h"

#include "link/protocol/LongFrameFields.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(ByteReaderTest, FieldsAreBigEndianAndRefusedPastTheReceivedLength)
{
    const std::array<std::uint8_t, 6> bytes = {0xEA, 0x01, 0x5A, 0x12, 0x34, 0x56};
    const ByteReader frame(bytes);
    EXPECT_EQ(frame.U8(5), 0x56);
    EXPECT_EQ(frame.U16(3), 0x1234);
    EXPECT_EQ(frame.U32(2), 0x5A123456u);
    EXPECT_EQ(frame.U8(6), std::nullopt);
    EXPECT_EQ(frame.U16(5), std::nullopt);
    EXPECT_EQ(frame.U32(3), std::nullopt);
    EXPECT_FALSE(frame.Span(4, 3).has_value());
    EXPECT_EQ(frame.Span(4, 2)->size(), 2u);
    // The largest size_t plus 2 wraps to 1, so a plain offset + count comparison would accept it.
    EXPECT_FALSE(frame.Has(static_cast<std::size_t>(-1), 2));
    EXPECT_FALSE(frame.HasLineEnd(5));
}

TEST(ByteReaderTest, TheFieldsOfALongFrameEndBeforeItsChecksum)
{
    const std::array<std::uint8_t, 9> bytes = {0xEA, 0x01, 0x29, 0x00, 0x09,
                                               0x07, 0x1C, 0x0D, 0x0A};
    // Nine bytes less the checksum and the two of the line end leave six.
    const ByteReader fields = LongFrameFields(ByteReader(bytes));
    EXPECT_EQ(fields.Size(), 6u);
    EXPECT_EQ(fields.U8(5), 0x07);
    EXPECT_EQ(fields.U8(6), std::nullopt);
    // Two bytes are fewer than that trailer; the result is empty, not a wrapped size.
    EXPECT_EQ(LongFrameFields(ByteReader(std::span(bytes).first(2))).Size(), 0u);
}

TEST(ByteReaderTest, DeviceGivenIndicesAndCountsStayInTheirTable)
{
    EXPECT_EQ(TableIndex(0, 448), 0u);
    EXPECT_EQ(TableIndex(447, 448), 447u);
    EXPECT_EQ(TableIndex(448, 448), std::nullopt);
    EXPECT_EQ(TableIndex(-1, 448), std::nullopt);
    EXPECT_EQ(ClampCount(17, 17), 17u);
    EXPECT_EQ(ClampCount(255, 17), 17u);
    EXPECT_EQ(ClampCount(-3, 17), 0u);
}

} // namespace
