/*
 * Checks that dragging a picture shifts its canvas position by the pointer's travel, clamps it to
 * the image and derives the wall start from the clamped position. The anchor carries the state
 * from one step to the next, so the steps depend on their order.
 */
#include "wall/edit/PictureEdit.h"

#include "EditRig.h"

#include <gtest/gtest.h>

TEST(PictureEditTest, APictureDraggedPastTheImageStopsOnItsLastPixelWithItsStartConverted)
{
    EditRig rig;
    rig.wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        10, 20, 384, 216, 3, 7, 1, 2, 4, 38, 77, true, 1, 2, 3, 4, QStringLiteral("logo.bmp")));
    // Differs from the rig's current wall 1, so the check after the loop proves that a move brings
    // it up to date.
    rig.wall.m_screenLayout.previousWall = 2;
    const EditContext context{rig.frame, false, nullptr, false, {}};
    QPoint anchor(100, 100);
    struct Step
    {
        QPoint pointer;
        QPoint position;
        QPoint start;
    } const steps[] = {
        // 40 canvas pixels across: (50 x 2 / 1000 x 1920) = 192; 10 down: 30 x 1 / 280 x 1080.
        {{140, 110}, {50, 30}, {192, 115}},
        // Far past the right and top: the image is 1001 x 281.
        {{5000, -500}, {1000, 0}, {3840, 0}},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(MovePicture(rig.wall, context, 3, anchor, step.pointer));
        const CBMPPicture& picture = *rig.wall.m_pPictureList->At(0);
        EXPECT_EQ(picture.GetCanvasPos(), step.position);
        EXPECT_EQ(picture.GetStart(), step.start);
        // The anchor takes the raw pointer, even (5000, -500), although the picture stopped at the
        // image's edge.
        EXPECT_EQ(anchor, step.pointer);
        // Every other value stays.
        EXPECT_EQ(picture.GetSize(), QSize(384, 216));
        EXPECT_EQ(picture.GetSourceId(), 7);
        EXPECT_EQ(picture.GetScrollSpeed(), 4);
        EXPECT_TRUE(picture.IsTransparent());
        EXPECT_EQ(picture.GetFileName(), QStringLiteral("logo.bmp"));
    }
    EXPECT_EQ(rig.wall.m_screenLayout.previousWall, 1);
    // No travel since the last step, so nothing is changed.
    EXPECT_FALSE(MovePicture(rig.wall, context, 3, anchor, anchor));
    EXPECT_FALSE(MovePicture(rig.wall, context, 9, anchor, {0, 0})); // no picture of index 9
}
