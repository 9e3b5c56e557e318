/*
 * Drives the library through its C interface and checks what it publishes in global tables:
 * preview, record, map and selection flag per channel. Each test opens a GridSession, which
 * creates the channel, then sends keys or mouse events and looks at the tables. Publishing comes
 * in stages: creation gives a preview, and a key call adds the record. The curves and ramps are
 * single arrays that all channels share, so their content depends on which channel was called
 * last.
 */
#include "GridSession.h"
#include "meshbend.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

extern "C" int MeshbendChannelsSeenFromC(void);

namespace {

constexpr int kLeftCurveGamma8[16] = {24,  97,  207, 294, 384, 478,  575,  676,
                                      766, 840, 899, 945, 980, 1005, 1019, 1024};
// The curve is two mirrored parabolas: entry i is 8 * (i + 1)^2 up to 512 at i = 7, then 1024 - 8
// * (15 - i)^2, so i = 8 gives 1024 - 392 = 632.
constexpr int kCurveGamma0[16] = {8,   32,  72,  128, 200, 288, 392,  512,
                                  632, 736, 824, 896, 952, 992, 1016, 1024};

void ExpectSharedLeftCurve(const int (&expected)[16], const char* label)
{
    for (int row = 0; row < 4; ++row) {
        for (int point = 0; point < 16; ++point) {
            EXPECT_EQ(define_left_gamma[row][point], expected[point])
                << label << " row " << row << " point " << point;
        }
    }
}

} // namespace

TEST(MeshbendInterface, CreatedChannelPublishesPreviewButNoRecordOrMap)
{
    EXPECT_EQ(MeshbendChannelsSeenFromC(), 16);
    GridSession session(3);
    EXPECT_EQ(row_display_dll, 376);
    EXPECT_EQ(col_display_dll, 656);
    ASSERT_NE(grid_rec_dll[3], nullptr);
    ASSERT_NE(select_valid_dll[3], nullptr);
    EXPECT_EQ(*select_valid_dll[3], 0);
    EXPECT_EQ(cfg_data_dll[3], nullptr);
    EXPECT_EQ(map_data_dll[3], nullptr);
    EXPECT_EQ(map_size_dll[3], 0);
    for (int i = 0; i < 656 * 376 * 3; ++i) {
        ASSERT_GE(grid_rec_dll[3][i], 0);
        ASSERT_LE(grid_rec_dll[3][i], 255);
    }

    session.Key(0);
    ASSERT_NE(cfg_data_dll[3], nullptr);
    EXPECT_EQ(map_data_dll[3], nullptr);
    const char zeros[180 - 106] = {};
    EXPECT_EQ(std::memcmp(cfg_data_dll[3] + 106, zeros, sizeof zeros), 0)
        << "the bytes after the library's words belong to the caller";
}

TEST(MeshbendInterface, SharedCurvesAndRampsShowTheChannelOfTheLastRecord)
{
    GridSession two(2);
    // This session starts inside the folder of the first and is destroyed before it, so each
    // destructor restores the working folder its own constructor found.
    GridSession five(5);
    on_keyboard(2160, 5, false, false); // left gamma setting 0 on channel 5 only
    ExpectSharedLeftCurve(kCurveGamma0, "after channel 5");
    // Code 0 leaves the gamma settings alone but still republishes, which is enough to put channel
    // 2's curve in the shared array.
    on_keyboard(0, 2, false, false);
    ExpectSharedLeftCurve(kLeftCurveGamma8, "after channel 2");
    on_keyboard(0, 5, false, false);
    ExpectSharedLeftCurve(kCurveGamma0, "after channel 5 again");

    const int ramp[8] = {255, 224, 192, 160, 128, 96, 64, 32};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(remapping_r[i], ramp[i]);
        EXPECT_EQ(remapping_g[i], ramp[i]);
        EXPECT_EQ(remapping_b[i], ramp[i]);
    }
}

TEST(MeshbendInterface, DeletedChannelIsUnpublishedAndIgnored)
{
    {
        GridSession session(4);
        session.Key(0);
        // The press grabs a grid point and raises the selection flag, so the 0 expected below has
        // to come from the deletion.
        session.Press(100, 100);
    }
    EXPECT_EQ(grid_rec_dll[4], nullptr);
    EXPECT_EQ(cfg_data_dll[4], nullptr);
    EXPECT_EQ(map_data_dll[4], nullptr);
    ASSERT_NE(select_valid_dll[4], nullptr);
    EXPECT_EQ(*select_valid_dll[4], 0);

    on_keyboard(0, 4, false, false);
    EXPECT_EQ(cfg_data_dll[4], nullptr) << "a deleted channel has no record to publish";
    EXPECT_EQ(on_mouse(MESHBEND_MOUSE_PRESS, 9, 9, false, false, 4), 0);
}

TEST(MeshbendInterface, ChannelNumbersOutsideTheTableAreIgnored)
{
    GridSession session(0);
    session.Key(0);
    // The copies hold the table's pointers, not the data behind them, so the final comparisons
    // notice any channel being published, replaced or cleared.
    char* records[16] = {};
    std::memcpy(records, cfg_data_dll, sizeof records);
    int* previews[16] = {};
    std::memcpy(previews, grid_rec_dll, sizeof previews);

    for (int channel : {-1, 16, 17, 1000, INT_MIN, INT_MAX}) {
        create_grid(channel);
        on_keyboard(0, channel, false, false);
        on_keyboard(MESHBEND_KEY_B, channel, false, false);
        EXPECT_EQ(on_mouse(MESHBEND_MOUSE_PRESS, 9, 9, true, true, channel), 0) << channel;
        delete_grid(channel);
    }
    EXPECT_EQ(std::memcmp(records, cfg_data_dll, sizeof records), 0);
    EXPECT_EQ(std::memcmp(previews, grid_rec_dll, sizeof previews), 0);
}

TEST(MeshbendInterface, CreatingALiveChannelAgainStartsItAfresh)
{
    GridSession session(1);
    const SnapshotImage fresh = session.Snapshot();
    session.Drag({100, 100}, {{110, 105}});
    session.Key(MESHBEND_KEY_0 + 2);
    ASSERT_NE(session.Snapshot().Bytes(), fresh.Bytes());

    create_grid(1);
    // This has to come before the next Snapshot(), which sends a key, and a key call can publish a
    // record again.
    EXPECT_EQ(cfg_data_dll[1], nullptr);
    EXPECT_EQ(session.Snapshot().Bytes(), fresh.Bytes());
    EXPECT_EQ(on_mouse(MESHBEND_MOUSE_PRESS, 108, 108, false, false, 1), MESHBEND_RECORD_CHANGED)
        << "edit mode is back to grid editing";
}
