#include "wall/edit/CanvasFrame.h"

#include "EditRig.h"

#include <gtest/gtest.h>

TEST(CanvasFrameTest, TheRigDrawsTheImageWhereItsCommentSays)
{
    const EditRig rig;
    EXPECT_EQ(rig.frame.x.origin, 56);
    EXPECT_EQ(rig.frame.x.draw, 1001);
    EXPECT_EQ(rig.frame.x.scale, 1001);
    EXPECT_EQ(rig.frame.x.total, 3840);
    EXPECT_EQ(rig.frame.y.total, 1080);
}

TEST(CanvasFrameTest, CanvasToWallTruncatesTheScaledOffset)
{
    const EditRig rig;
    struct Case
    {
        int canvas;
        int wall;
    } const cases[] = {
        {56, 0},    {57, 3},      // 1 x 2 / 1000 x 1920 = 3.84
        {311, 979}, {1056, 3840}, // 979.2; the image's last pixel
        {55, -3},                 // left of the image: truncated toward zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WallOf(rig.frame.x, c.canvas), c.wall) << c.canvas;
    }
}

TEST(CanvasFrameTest, MinimumCanvasSizeIsTheFirstWidthOfFiftyWallPixels)
{
    const EditRig rig;
    // 50 x 1000 / 3840 = 13.02 gives 13, whose wall width 49.92 is short; 14 gives 53.76.
    EXPECT_EQ(MinCanvasSize(rig.frame.x), 14);
    struct Case
    {
        CanvasAxis axis;
        int minimum;
    } const cases[] = {
        {{0, 1001, 1001, 2, 1920, 3840}, 14},
        {{0, 101, 101, 1, 1080, 1080}, 5}, // 4.6 canvas pixels: at least 5
        {{0, 1, 1, 1, 1920, 1920}, 5},     // an image of one pixel
        {{0, 401, 401, 1, 40, 40}, 500},   // a wall smaller than its image
        {{0, 401, 401, 0, 40, 0}, 5},      // no outputs
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinCanvasSize(c.axis), c.minimum) << c.axis.scale << " " << c.axis.cell;
    }
}
