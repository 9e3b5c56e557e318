/*
 * Exercises the warp engine from outside: grids are created and deleted, keys are sent, and the
 * channel's record and preview are read back. A grid comes first, and the record appears with the
 * first key after it; deleting the grid takes both the record and the preview away. The last test
 * checks that channel numbers outside the table are refused by the same calls.
 */
#include "fusion/warp/WarpEngine.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Channel 3 holds a grid for the test and the source size is put back afterwards. No key used
// here writes a file.
class WarpEngineTest : public ::testing::Test
{
protected:
    static constexpr int kChannel = 3;
    // A failed assertion here keeps the test body from running without a grid.
    void SetUp() override { ASSERT_TRUE(warp.CreateGrid(kChannel)); }
    void TearDown() override
    {
        // Also runs after a test that has already deleted the grid, so a second delete must do no
        // harm.
        warp.DeleteGrid(kChannel);
        warp.SetInputSize(0, 0);
    }
    // Reads through the record without checking it, so a key must have been sent first.
    std::uint8_t Byte(int offset) const { return std::uint8_t(warp.Record(kChannel)->at(offset)); }

    WarpEngine warp;
};

TEST_F(WarpEngineTest, KeysAndTheInputSizeReachTheChannelsRecord)
{
    EXPECT_FALSE(warp.Record(kChannel)) << "a record before the channel's first key";
    warp.SetInputSize(1920, 1080);
    warp.Key(0x56, kChannel, false, false); // V: the video flag on
    warp.Key(0x35, kChannel, false, false); // 5: edit mode 5
    ASSERT_TRUE(warp.Record(kChannel));
    ASSERT_EQ(warp.Record(kChannel)->size(), WarpEngine::kRecordSize);
    EXPECT_EQ(warp.Record(kChannel)->left(4), QByteArray::fromHex("5555FFFF"));
    EXPECT_EQ(Byte(4), 1);
    EXPECT_EQ(Byte(6), 5);
    // The source size, little-endian words 34 and 35.
    EXPECT_EQ(warp.Record(kChannel)->mid(68, 4), QByteArray::fromHex("80073804"));

    warp.VideoOff(kChannel);
    EXPECT_EQ(Byte(4), 0);
    warp.ResetChannel(kChannel);
    // The reset takes the edit mode from 5 back to 1.
    EXPECT_EQ(Byte(6), 1);

    // A byte written in place is read back, up to the record's last; the channel byte stays until
    // the next key rebuilds the record.
    EXPECT_TRUE(warp.SetRecordByte(kChannel, 179, 0x5A));
    EXPECT_EQ(Byte(179), 0x5A);
    // The size itself is one past the last offset, 179.
    EXPECT_FALSE(warp.SetRecordByte(kChannel, WarpEngine::kRecordSize, 1));
    EXPECT_FALSE(warp.SetRecordByte(kChannel, -1, 1));
    EXPECT_TRUE(warp.SetRecordByte(kChannel, 7, 3));
    EXPECT_EQ(Byte(7), 3);
    // Rebuilding replaces the 3 written by hand with 0.
    warp.RebuildRecord(kChannel);
    EXPECT_EQ(Byte(7), 0);
}

TEST_F(WarpEngineTest, PreviewHasThePublishedSizeWhileTheGridLives)
{
    const WarpPreview preview = warp.Preview(kChannel);
    EXPECT_EQ(preview.width, WarpEngine::kPreviewWidth);
    EXPECT_EQ(preview.height, WarpEngine::kPreviewHeight);
    // Three bytes for each pixel.
    ASSERT_EQ(preview.pixels.size(),
              std::size_t(WarpEngine::kPreviewWidth) * WarpEngine::kPreviewHeight * 3);
    EXPECT_NE(preview.pixels.data(), nullptr);
    EXPECT_TRUE(warp.HasGrid(kChannel));

    // Any key makes the record exist, so its absence below is due to the deletion.
    warp.Key(0, kChannel, false, false);
    warp.DeleteGrid(kChannel);
    EXPECT_FALSE(warp.HasGrid(kChannel));
    EXPECT_TRUE(warp.Preview(kChannel).pixels.empty());
    EXPECT_EQ(warp.Preview(kChannel).width, 0);
    EXPECT_FALSE(warp.Record(kChannel));
    EXPECT_FALSE(warp.SetRecordByte(kChannel, 0, 1));
}

TEST(WarpEngine, ChannelsOutsideTheTableAreRefused)
{
    WarpEngine warp;
    // The values next to the table's two ends and the extremes of int, where arithmetic on the
    // number before the check could overflow.
    for (const int channel : {-1, WarpEngine::kChannelCount, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(channel);
        EXPECT_FALSE(warp.CreateGrid(channel));
        warp.Key(0, channel, false, false);
        warp.ResetChannel(channel);
        EXPECT_FALSE(warp.HasGrid(channel));
        EXPECT_FALSE(warp.Record(channel));
        EXPECT_FALSE(warp.SetRecordByte(channel, 0, 1));
        EXPECT_TRUE(warp.Preview(channel).pixels.empty());
        EXPECT_EQ(warp.MouseEvent(WarpEngine::Mouse::Press, 100, 100, false, false, channel),
                  WarpEngine::MouseResult::Nothing);
        warp.DeleteGrid(channel);
    }
}

} // namespace
