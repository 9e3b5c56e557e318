/*
 * Checks how the canvas turns a widget size into a wall drawing: its scale and placing, the refit
 * of windows after a changed layout, and the layouts that give no drawing. The tests call Prepare
 * with a size in place of a real paint. Prepare also uses up a pending relayout, but the message
 * box and the frame to the device follow once the event loop runs, so the tests look both before
 * and after spinning it.
 */
#include "CommandsRig.h"

namespace {

// Appends straight to the list, which owns the window; the pointer returned is borrowed. The two
// rectangles need not match each other, so a test can start from a stale canvas place.
CRectangle* AddWindow(WallState& wall, int number, IntRect wallRect, IntRect canvasRect)
{
    WindowRecord record;
    record.wallNumber = 1;
    record.windowNumber = number;
    record.layerIndex = number;
    record.source = {0, 1, 0, 0, 0};
    record.wallRect = wallRect;
    record.canvasRect = canvasRect;
    record.canvasArea = {1, 2, 3, 4};
    return wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
}

} // namespace

// The program's first wall: the 727N's two by two outputs of 1920 x 1080.
TEST_F(CommandsTest, TheStartWallIsDrawnToScale)
{
    CommandsRig& r = Rig();
    const std::optional<WallDrawing> drawing = r.canvas.Prepare(QSize(1000, 600));
    ASSERT_TRUE(drawing);
    // The last cell edge lies at (900, 504), so the image needs one pixel more each way. Centring
    // gives the place: (1000 - 900) / 2 = 50 and (600 - 504) / 2 = 48.
    EXPECT_EQ(drawing->imageSize, QSize(901, 505));
    EXPECT_EQ(drawing->blitAt, QPoint(50, 48));
    EXPECT_EQ(drawing->cellNumbers.size(), 4u);
    const ScreenLayout& layout = r.session.Wall().m_screenLayout;
    EXPECT_EQ(layout.cellEdges[4], QPoint(900, 504));
    ASSERT_TRUE(r.canvas.Scale());
    EXPECT_EQ(r.canvas.Scale()->originX, 50);
}

TEST_F(CommandsTest, ARelayoutFitsTheWindowsAndSendsTheLayoutHalfASecondLater)
{
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    WallState& wall = r.session.Wall();
    AddWindow(wall, 1, {0, 0, 1920, 1080}, {60, 60, 100, 100});
    AddWindow(wall, 2, {0, 0, 100, 100}, {0, 0, 10, 10});
    wall.m_relayoutPending = true;
    ASSERT_TRUE(r.canvas.Prepare(QSize(1000, 600)));
    EXPECT_FALSE(wall.m_relayoutPending);
    ASSERT_EQ(wall.m_pWindowList->Count(), 1);
    // Half of the drawn 900 x 504 is 450 x 252; with the origin (50, 48) added, the right lower
    // corner is (500, 300).
    EXPECT_EQ(wall.m_pWindowList->At(0)->GetRect(), (IntRect{50, 48, 500, 300}));
    // Nothing goes out from the paint itself.
    EXPECT_TRUE(device.Frames().empty());
    ASSERT_TRUE(SpinEventLoop([&] { return !device.Frames().empty(); }));
    const QByteArray layout = device.Frames().front();
    ASSERT_GT(layout.size(), 8);
    EXPECT_EQ(std::uint8_t(layout[0]), 0xEA);
    EXPECT_EQ(std::uint8_t(layout[2]), 0x66);
    // A second paint has nothing pending and sends nothing more.
    r.canvas.Prepare(QSize(1000, 600));
    // Waits past the send delay, so a second layout frame would have arrived by now.
    ASSERT_TRUE(Delivered(r.session, device, WallCanvas::kRelayoutSendDelayMs + 200));
    EXPECT_EQ(device.Frames().size(), 1u);
}

TEST_F(CommandsTest, AWindowTheRulesRefuseIsReportedOnceAfterThePaint)
{
    int checks = 0;
    environment.admission = [&](const CRectangle* previous, const CRectangle&) {
        ++checks;
        return previous != nullptr ? QStringLiteral("WindowTotalText") : QString();
    };
    CommandsRig& r = Rig();
    WallState& wall = r.session.Wall();
    AddWindow(wall, 1, {0, 0, 1920, 1080}, {60, 60, 100, 100});
    AddWindow(wall, 2, {1920, 0, 3840, 1080}, {600, 60, 900, 100});
    wall.m_relayoutPending = true;
    r.canvas.Prepare(QSize(1000, 600));
    // One question for each of the two windows, yet the box below appears once.
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(boxes.TextKeys().empty());
    ASSERT_TRUE(SpinEventLoop([&] { return !boxes.TextKeys().empty(); }));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("WindowTotalText")});
    r.canvas.Prepare(QSize(1000, 600));
    ASSERT_TRUE(Delivered(r.session, device, 50));
    EXPECT_EQ(boxes.TextKeys().size(), 1u);
    EXPECT_EQ(checks, 2);
}

TEST_F(CommandsTest, EmptyLayoutsDrawNothingAndTheViewStaysUsable)
{
    CommandsRig& r = Rig();
    ScreenLayout& layout = r.session.Wall().m_screenLayout;
    // A preset the model lacks: everything 0, wall 0.
    layout = ScreenLayout{};
    r.session.Wall().ResetScreenGroups(0, 0);
    EXPECT_FALSE(r.canvas.Prepare(QSize(1000, 600)));
    EXPECT_FALSE(r.canvas.Scale());

    // A scene with zoom 0.
    r.session.Profile().DeviceType()->GetDefaultLayout(layout);
    layout.zoomX = 0;
    layout.zoomY = 0;
    r.session.Wall().ResetScreenGroups(0, 0);
    const std::optional<WallDrawing> drawing = r.canvas.Prepare(QSize(1000, 600));
    ASSERT_TRUE(drawing);
    // Zoom 0 puts the last edge at 0, and the one extra pixel remains.
    EXPECT_EQ(drawing->imageSize, QSize(1, 1));
}

TEST_F(CommandsTest, TheEdgeBlendingKindShowsTheWarpGrid)
{
    CommandsRig& r = Rig();
    r.session.Profile().SetDeviceKind(DeviceKind::EdgeBlending);
    EXPECT_TRUE(r.canvas.ShowsWarpGrid());
    EXPECT_FALSE(r.canvas.Prepare(QSize(1000, 600)));
}
