/*
 * Checks that a horizontal drag changes the width of a blend band by the distance between press
 * and release. The half of the canvas where the press lands chooses the band, which must be
 * switched on, and the edit mode must allow the drag. The new width is read from a snapshot, or
 * from the line printed on release.
 */
#include "GridSession.h"

#include <gtest/gtest.h>

TEST(MeshbendBlendEdgeDrag, ReleaseMovesTheEdgeOfTheBandItStartedIn)
{
    struct Case
    {
        const char* name;
        unsigned mode;
        bool leftOn;
        bool rightOn;
        int leftWidth;
        int rightWidth;
        int pressX;
        int releaseX;
        float expectedLeft;
        float expectedRight;
    };
    // The centre is x 320. The right band grows as the mouse moves left, 90 + (400 - 380) = 110,
    // and the left band as it moves right, 50 + (130 - 100) = 80. Results are held within 0 to
    // 640: 630 + 100 gives 640, and 10 - 50 gives 0.
    const Case cases[] = {
        {"right band widens", 2, false, true, 0, 90, 400, 380, 0, 110},
        {"left band widens", 5, true, false, 50, 0, 100, 130, 80, 0},
        {"right band is capped", 9, true, true, 40, 630, 400, 300, 40, 640},
        {"left band stops at zero", 2, true, true, 10, 40, 100, 50, 0, 40},
        {"press at the centre", 2, true, true, 40, 40, 320, 200, 40, 40},
        {"right half with the right band off", 2, true, false, 40, 40, 400, 300, 40, 40},
        {"edit mode 0", 0, true, true, 40, 40, 400, 300, 40, 40},
        {"grid editing", 1, true, true, 40, 40, 400, 300, 40, 40},
    };
    GridSession session;
    for (const Case& c : cases) {
        session.Key(MESHBEND_KEY_SPACE);
        session.Key(21000 + (c.leftOn ? 1 : 0));
        session.Key(21500 + (c.rightOn ? 1 : 0));
        session.Key(4000 + unsigned(c.leftWidth));
        session.Key(3000 + unsigned(c.rightWidth));
        session.Key(MESHBEND_KEY_0 + c.mode);
        EXPECT_EQ(on_mouse(MESHBEND_MOUSE_PRESS, c.pressX, 200, false, false, 0), 0) << c.name;
        EXPECT_EQ(on_mouse(MESHBEND_MOUSE_RELEASE, c.releaseX, 200, false, false, 0), 0) << c.name;
        const SnapshotImage s = session.Snapshot();
        EXPECT_EQ(s.Float(SnapshotImage::kLeftBandWidth), c.expectedLeft) << c.name;
        EXPECT_EQ(s.Float(SnapshotImage::kRightBandWidth), c.expectedRight) << c.name;
    }
}

TEST(MeshbendBlendEdgeDrag, NewWidthIsReported)
{
    GridSession session;
    session.Key(21501);
    session.Key(3000 + 90);
    session.Key(MESHBEND_KEY_0 + 2);
    on_mouse(MESHBEND_MOUSE_PRESS, 400, 100, false, false, 0);
    // Capturing starts after the press, so only what the release prints is compared.
    testing::internal::CaptureStdout();
    on_mouse(MESHBEND_MOUSE_RELEASE, 380, 100, false, false, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "right blend width is 110.00\n");
}
