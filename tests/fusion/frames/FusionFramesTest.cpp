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
        int start;
        std::vector<int> transfers;
    };
    const Case cases[] = {
        {20000, {18000, 21001, 24002, 27003, 30004, 33005, 36006, 39007, 42008, 42008}},
        {20001, {20001, 23002}},
        {4000, {4000, 7001}}, // not above 4000: kept
        {40000, {38000, 41001, 41001}},
    };
    for (const Case& c : cases) {
        int pacing = c.start;
        for (std::size_t count = 0; count < c.transfers.size(); ++count) {
            pacing = FusionMapPacing::Next(pacing, int(count));
            EXPECT_EQ(pacing, c.transfers[count]) << c.start << " transfer " << count;
        }
    }
}

TEST(FusionMapPacing, OneUnitIsATenthOfAMicrosecondWithinItsBound)
{
    using std::chrono::microseconds;
    EXPECT_EQ(FusionMapPacing::Gap(18000), microseconds(1800));
    EXPECT_EQ(FusionMapPacing::Gap(42008), microseconds(4200));
    EXPECT_EQ(FusionMapPacing::Gap(0), microseconds(0));
    EXPECT_EQ(FusionMapPacing::Gap(-5), microseconds(0));
    EXPECT_EQ(FusionMapPacing::Gap(2000000000), FusionMapPacing::kLongestGap);
}

TEST(FusionDatagrams, TheIndexNamesAChannelOfEitherUnit)
{
    struct Case
    {
        int index;
        std::optional<int> channel;
    };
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
    const std::vector<QByteArray> pieces = FusionDatagrams::MapPieces(buffer, 2500);
    ASSERT_EQ(pieces.size(), 3u);
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        ASSERT_EQ(pieces[piece].size(), 1024);
        for (int i = 0; i < 1024; ++i) {
            ASSERT_EQ(pieces[piece][i], char((piece * 1024 + std::size_t(i)) % 251)) << piece << i;
        }
    }
    // The third piece is bytes 2048 to 3071: past the map's 2500, from the buffer.
    EXPECT_EQ(pieces[2].front(), char(2048 % 251));
    EXPECT_EQ(pieces[2].back(), char(3071 % 251));

    EXPECT_EQ(FusionDatagrams::MapPieces(buffer, 1024).size(), 1u);
    EXPECT_EQ(FusionDatagrams::MapPieces(buffer, 1025).size(), 2u);
    EXPECT_TRUE(FusionDatagrams::MapPieces(buffer, 0).empty());
    EXPECT_TRUE(FusionDatagrams::MapPieces(buffer, -3).empty());
    // A size past the buffer stops at its end; the last piece is cut there.
    const std::vector<QByteArray> clamped = FusionDatagrams::MapPieces(buffer, 1 << 30);
    ASSERT_EQ(clamped.size(), 4u);
    EXPECT_EQ(clamped[3].size(), 500);
}
