/*
 * Pins down the numbers and bytes of the fusion transfers: how the pacing between map transfers
 * grows and turns into a wait, which indexes name a channel, how a map is cut into pieces, and how
 * curves and ramps are laid into a 180-byte record. The functions under test take their input as
 * arguments, so the tests need no link or device. Record tests also compare the bytes around the
 * written block, since it shares the record with other data.
 */
#include "fusion/frames/FusionBlocks.h"
#include "fusion/frames/FusionDatagrams.h"
#include "fusion/frames/FusionMapPacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The pacing of each transfer from a start of 20000 (even: the first is lowered) and of 20001
// (odd: kept), up to where it stops rising.
TEST(FusionMapPacing, RisesFromTheFirstTransferAndStopsAtTheFirstValueNotBelow40000)
{
    struct Case
    {
        // The pacing before the first transfer; the list beside it holds the value expected for
        // each transfer in turn.
        int start;
        std::vector<int> transfers;
    };
    // An even start above 4000 loses 2000 on the first transfer, and each later one adds 3001
    // while the value is below 40000. From 20000 that gives 18000, 21001 and so on to 39007, which
    // is still below and rises once more to 42008, where it stays.
    const Case cases[] = {
        {20000, {18000, 21001, 24002, 27003, 30004, 33005, 36006, 39007, 42008, 42008}},
        {20001, {20001, 23002}},
        {4000, {4000, 7001}}, // not above 4000: kept
        {40000, {38000, 41001, 41001}},
    };
    for (const Case& c : cases) {
        int pacing = c.start;
        for (std::size_t count = 0; count < c.transfers.size(); ++count) {
            // Each result is fed back in as the next pacing, and a count of 0 marks the first
            // transfer.
            pacing = FusionMapPacing::Next(pacing, int(count));
            EXPECT_EQ(pacing, c.transfers[count]) << c.start << " transfer " << count;
        }
    }
}

TEST(FusionMapPacing, OneUnitIsATenthOfAMicrosecondWithinItsBound)
{
    using std::chrono::microseconds;
    EXPECT_EQ(FusionMapPacing::Gap(18000), microseconds(1800));
    // 42008 units are 4200.8 microseconds, and the fraction is dropped.
    EXPECT_EQ(FusionMapPacing::Gap(42008), microseconds(4200));
    EXPECT_EQ(FusionMapPacing::Gap(0), microseconds(0));
    // A negative pacing gives no wait, not a negative one.
    EXPECT_EQ(FusionMapPacing::Gap(-5), microseconds(0));
    // Two thousand million units would be 200 seconds, so the bound takes over.
    EXPECT_EQ(FusionMapPacing::Gap(2000000000), FusionMapPacing::kLongestGap);
}

TEST(FusionDatagrams, TheIndexNamesAChannelOfEitherUnit)
{
    struct Case
    {
        int index;
        std::optional<int> channel;
    };
    // Indexes 0 to 15 and 128 to 143 both name channels 0 to 15, so 130 is channel 2. The cases
    // sit on both sides of each range's edges.
    for (const Case c :
         {Case{0, 0}, Case{15, 15}, Case{16, std::nullopt}, Case{127, std::nullopt}, Case{128, 0},
          Case{130, 2}, Case{143, 15}, Case{144, std::nullopt}, Case{-1, std::nullopt}}) {
        EXPECT_EQ(FusionDatagrams::ChannelOfIndex(c.index), c.channel) << c.index;
    }
}

TEST(FusionDatagrams, AMapGoesInWholePiecesTheLastTakingTheBytesAfterIt)
{
    // Each byte tells its offset apart from its neighbours' (offset modulo 251, a prime).
    std::vector<char> buffer(3 * 1024 + 500);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        buffer[i] = char(i % 251);
    }
    // 2500 bytes fill two pieces and leave 452 bytes, which still take a whole third piece.
    const std::vector<QByteArray> pieces = FusionDatagrams::MapPieces(buffer, 2500);
    ASSERT_EQ(pieces.size(), 3u);
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        ASSERT_EQ(pieces[piece].size(), 1024);
        for (int i = 0; i < 1024; ++i) {
            // 1024 leaves 20 when divided by 251, so the pieces start with the values 0, 20 and 40
            // and a repeated or shifted piece fails.
            ASSERT_EQ(pieces[piece][i], char((piece * 1024 + std::size_t(i)) % 251)) << piece << i;
        }
    }
    // The third piece is bytes 2048 to 3071: past the map's 2500, from the buffer.
    EXPECT_EQ(pieces[2].front(), char(2048 % 251));
    EXPECT_EQ(pieces[2].back(), char(3071 % 251));

    EXPECT_EQ(FusionDatagrams::MapPieces(buffer, 1024).size(), 1u);
    // One byte over a full piece already needs a second one.
    EXPECT_EQ(FusionDatagrams::MapPieces(buffer, 1025).size(), 2u);
    EXPECT_TRUE(FusionDatagrams::MapPieces(buffer, 0).empty());
    EXPECT_TRUE(FusionDatagrams::MapPieces(buffer, -3).empty());
    // A size past the buffer stops at its end; the last piece is cut there.
    const std::vector<QByteArray> clamped = FusionDatagrams::MapPieces(buffer, 1 << 30);
    // The buffer has 3572 bytes: three pieces of 1024 and the remaining 500.
    ASSERT_EQ(clamped.size(), 4u);
    EXPECT_EQ(clamped[3].size(), 500);
}

// A channel's default left white curve: code 01, then 64, 128 ... 1024 as big-endian words.
TEST(FusionBlocks, ACurveGoesBigEndianAfterItsCode)
{
    // Filled with 0x55 so that a byte written outside the curve's block would show.
    QByteArray record(180, '\x55');
    FusionBlocks::Curve straight{};
    for (int point = 0; point < 16; ++point) {
        straight[std::size_t(point)] = 64 * (point + 1);
    }
    ASSERT_TRUE(FusionBlocks::WriteCurve(record, 0, 0, straight));
    // The block is 33 bytes from offset 119: one code byte and sixteen two-byte points, ending at
    // byte 151.
    EXPECT_EQ(record.mid(119, 33).toHex(' ').toUpper(),
              QByteArray("01 00 40 00 80 00 C0 01 00 01 40 01 80 01 C0 02 00 02 40 02 80 02 C0 03 "
                         "00 03 40 03 80 03 C0 04 00"));
    EXPECT_EQ(record.mid(0, 119), QByteArray(119, '\x55'));
    EXPECT_EQ(record.mid(152), QByteArray(180 - 152, '\x55'));

    // The bottom blue row: code 16; a value that is not a multiple of 256 splits.
    FusionBlocks::Curve odd{};
    // The high byte 12 must come before the low byte 34.
    odd[0] = 0x1234;
    ASSERT_TRUE(FusionBlocks::WriteCurve(record, 3, 3, odd));
    EXPECT_EQ(record.mid(119, 3).toHex(' ').toUpper(), QByteArray("10 12 34"));

    // Sides and colours run from 0 to 3, so side 4 and colour -1 are refused.
    EXPECT_FALSE(FusionBlocks::WriteCurve(record, 4, 0, odd));
    EXPECT_FALSE(FusionBlocks::WriteCurve(record, 0, -1, odd));
    // The block ends at byte 151, so a record needs 152 bytes. One byte less is refused, and
    // nothing is written.
    QByteArray shortRecord(151, '\0');
    EXPECT_FALSE(FusionBlocks::WriteCurve(shortRecord, 0, 0, odd));
    EXPECT_EQ(shortRecord, QByteArray(151, '\0'));
}

TEST(FusionBlocks, TheRampsGoFromTheLastEntryRedGreenBlue)
{
    QByteArray record(180, '\0');
    // The last red entry does not fit a byte; 0x107 goes out as its low byte, 07.
    const FusionBlocks::Ramp red = {0, 1, 2, 3, 4, 5, 6, 0x107};
    const FusionBlocks::Ramp green = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
    const FusionBlocks::Ramp blue = {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27};
    ASSERT_TRUE(FusionBlocks::WriteRamps(record, red, green, blue));
    // After the code 14 come eight triples, beginning with entry 7 of each colour: 07 17 27.
    EXPECT_EQ(record.mid(119, 25).toHex(' ').toUpper(),
              QByteArray("14 07 17 27 06 16 26 05 15 25 04 14 24 03 13 23 02 12 22 01 11 21 00 10 "
                         "20"));
    EXPECT_EQ(record.mid(144), QByteArray(180 - 144, '\0'));
}
