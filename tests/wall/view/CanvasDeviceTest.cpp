#include "ConnectedViewTest.h"

namespace {

// The view connected to the simulated device on loopback as the operator connects it, drawing
// with the mouse.
class CanvasDeviceTest : public ConnectedViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectedViewTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(kHelloAnswer729, 16));
        ASSERT_TRUE(view->Canvas().Scale());
        ASSERT_EQ(view->Canvas().Scale()->originX, 50);
        ASSERT_EQ(view->Canvas().Scale()->drawWidth, 901);
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
    }
};

} // namespace

TEST_F(CanvasDeviceTest, TheDeviceRecordsTheLayoutOfADrawnAndThenAMovedWindow)
{
    // The band (275, 160) to (500, 330), end exclusive 501, 331: wall left (225 x 2 / 900 x
    // 1920) = 960, top (112 x 2 / 504 x 1080) = 480, right (451 x 4.2667) = 1924.27, bottom
    // (283 x 2 / 504 x 1080) = 1212.86.
    Drag({275, 160}, {500, 330});
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 1; }));
    // EA 01 66, 32 bytes in all; one record of 25 bytes: wall 1, source code 00, window 1, not
    // frozen, 00, no effects (00 00 00 00), no crop (eight 00), left 03C0 (960), top 01E0 (480),
    // width 03C4 (964), height 02DC (732); the byte sum, CR LF.
    EXPECT_EQ(Layouts()[0], HexBytes(QStringLiteral("EA 01 66 20 01 00 01 00 00 00 00 00 00 00 00"
                                                    " 00 00 00 00 00 00 03 C0 01 E0 03 C4 02 DC"
                                                    " BC 0D 0A")));

    // Moved 10 canvas pixels right and 4 down from its inside: wall left (235 x 4.2667) =
    // 1002.67 (03EA), top (116 x 2 / 504 x 1080) = 497.14 (01F1), the size kept.
    Drag({350, 250}, {360, 254});
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 2; }));
    EXPECT_EQ(Layouts()[1], HexBytes(QStringLiteral("EA 01 66 20 01 00 01 00 00 00 00 00 00 00 00"
                                                    " 00 00 00 00 00 00 03 EA 01 F1 03 C4 02 DC"
                                                    " F7 0D 0A")));
}

TEST_F(CanvasDeviceTest, AResizeFromAnywhereInTheCornerGripSendsTheSameFrameAsFromTheCorner)
{
    // The window of the test above: canvas (275, 160) to (501, 331).
    Drag({275, 160}, {500, 330});
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 1; }));
    // Each drag pulls the bottom-right corner 30 left and 20 up, first from the corner itself,
    // then from 5 pixels inside it, which only the corner grip reaches: from there the window
    // is resized, not moved. Right (421 x 4.2667) = 1796.27, width 836 (0344); bottom (263 x
    // 2160 / 504) = 1127.14, height 647 (0287); then right 1668.27, width 708 (02C4), bottom
    // 1041.43, height 561 (0231). Left 960 and top 480 stay.
    Drag({501, 331}, {471, 311});
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 2; }));
    EXPECT_EQ(Layouts()[1], HexBytes(QStringLiteral("EA 01 66 20 01 00 01 00 00 00 00 00 00 00 00"
                                                    " 00 00 00 00 00 00 03 C0 01 E0 03 44 02 87"
                                                    " E7 0D 0A")));
    Drag({466, 306}, {436, 286});
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 3; }));
    EXPECT_EQ(Layouts()[2], HexBytes(QStringLiteral("EA 01 66 20 01 00 01 00 00 00 00 00 00 00 00"
                                                    " 00 00 00 00 00 00 03 C0 01 E0 02 C4 02 31"
                                                    " 10 0D 0A")));
}
