/*
 * Runs a made-up picture through PictureFilter and checks chosen luma values of what comes back.
 * EdgePicture owns the source frame, LumaRow copies one row out of a frame, and the tests compare
 * rows at different sharpen and smooth levels. Pointer identity tells a picture handed back
 * untouched from a filtered one.
 */
#include "PictureFilter.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A 64x48 4:2:0 picture: dark with fine noise (60 and 68 in a checkerboard) on the left, flat
// light on the right, grey chroma.
struct EdgePicture
{
    EdgePicture()
    {
        frame->width = 64;
        frame->height = 48;
        frame->format = AV_PIX_FMT_YUV420P;
        EXPECT_EQ(av_frame_get_buffer(frame, 0), 0);
        for (int y = 0; y < 48; ++y) {
            // Rows are reached through linesize, since FFmpeg may pad a row beyond its 64 visible
            // bytes.
            std::uint8_t* row = frame->data[0] + y * frame->linesize[0];
            for (int x = 0; x < 32; ++x) {
                row[x] = (x + y) % 2 == 0 ? 60 : 68;
            }
            std::memset(row + 32, 192, 32);
        }
        for (int plane = 1; plane < 3; ++plane) {
            for (int y = 0; y < 24; ++y) {
                std::memset(frame->data[plane] + y * frame->linesize[plane], 128, 32);
            }
        }
    }
    ~EdgePicture() { av_frame_free(&frame); }
    EdgePicture(const EdgePicture&) = delete;
    EdgePicture& operator=(const EdgePicture&) = delete;

    AVFrame* frame = av_frame_alloc();
};

std::vector<std::uint8_t> LumaRow(const AVFrame* frame, int y)
{
    const std::uint8_t* row = frame->data[0] + y * frame->linesize[0];
    return std::vector<std::uint8_t>(row, row + frame->width);
}

struct Levels
{
    int sharpen;
    int smooth;
};

class FilterLevels : public testing::TestWithParam<Levels>
{};

// Level 0 hands back the decoded picture itself; sharpening overshoots at the edge, smoothing
// evens out the noise, and the flat side away from the edge stays as it was.
TEST_P(FilterLevels, ChangeThePictureOnlyAboveZero)
{
    EdgePicture picture;
    zr::player::PictureFilter filter;
    const Levels levels = GetParam();
    const AVFrame* shown = filter.Apply(picture.frame, levels.sharpen, levels.smooth);
    ASSERT_NE(shown, nullptr);
    if (levels.sharpen == 0 && levels.smooth == 0) {
        EXPECT_EQ(shown, picture.frame);
        return;
    }
    ASSERT_NE(shown, picture.frame);
    EXPECT_EQ(shown->width, 64);
    EXPECT_EQ(shown->height, 48);
    const std::vector<std::uint8_t> row = LumaRow(shown, 24);
    EXPECT_NE(row, LumaRow(picture.frame, 24));
    // Column 60 lies 28 columns right of the edge at 32, far enough that neither filter may move
    // it from 192.
    EXPECT_EQ(row[60], 192);
    // Columns 4 to 27 stay four clear of both the picture border and the edge at 32. The source
    // spread there is 68 - 60 = 8, so smoothing alone has to bring it below 8. With both levels
    // set, neither spread nor overshoot is checked.
    const auto [low, high] = std::minmax_element(row.begin() + 4, row.begin() + 28);
    if (levels.smooth == 0) {
        // Column 32 is the first light one, where the overshoot shows.
        EXPECT_GT(row[32], 192);
    } else if (levels.sharpen == 0) {
        EXPECT_LT(*high - *low, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FilterLevels,
                         testing::Values(Levels{0, 0}, Levels{1, 0}, Levels{9, 0}, Levels{0, 9},
                                         Levels{5, 5}));

TEST(PictureFilter, FollowsLevelChangesAndBackToTheDecodedPicture)
{
    EdgePicture picture;
    zr::player::PictureFilter filter;
    // LumaRow copies the samples, so the comparisons hold whatever a later Apply does with the
    // frame it returned earlier.
    const std::vector<std::uint8_t> weak = LumaRow(filter.Apply(picture.frame, 1, 0), 24);
    const std::vector<std::uint8_t> strong = LumaRow(filter.Apply(picture.frame, 9, 0), 24);
    EXPECT_NE(weak, strong);
    EXPECT_EQ(filter.Apply(picture.frame, 0, 0), picture.frame);
    EXPECT_EQ(LumaRow(filter.Apply(picture.frame, 1, 0), 24), weak);
}

} // namespace
