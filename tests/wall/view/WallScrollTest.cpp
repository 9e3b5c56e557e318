#include "../session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "ViewMouse.h"
#include "app/Console.h"
#include "wall/commands/CanvasGestures.h"
#include "wall/controller/WallController.h"
#include "wall/view/CMURALINEView.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The start wall (the 727N: 2 x 2 outputs of 1920 x 1080, 3840 x 2160) zoomed by the wheel and
// scrolled. Unzoomed in a client area of 1000 x 600 the image is 901 x 505 at (50, 48), 900 /
// 3840 canvas pixels per wall pixel across and 504 / 2160 down. Six notches away from the user
// give zoom 16 (each grows by one while zoom x side / 10 stays below half the wall); with the
// view sized so that the bars leave 1000 x 600, the zoomed drawing is 1600 x 960 and the image
// 1501 x 845 at (50, 58): 1500 / 3840 across (each output 750 pixels) and 844 / 2160 down (422).
namespace {

constexpr QSize kClient(1000, 600);

class WallScrollTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        MakeView();
    }

    void MakeView()
    {
        view = std::make_unique<Console>(ViewEnvironment{}, WallEnvironment{});
        View().resize(kClient);
        Session().Wall().m_screenLayout.maxWindows = 16;
        View().grab();
    }

    CMURALINEView& View() { return view->View(); }
    WallSession& Session() { return view->Session(); }
    WindowList& Windows() { return *Session().Wall().m_pWindowList; }
    QScrollBar& Bar(const char* name)
    {
        auto* bar = View().findChild<QScrollBar*>(QLatin1String(name));
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    QScrollBar& Across() { return Bar("WallHorizontalScroll"); }
    QScrollBar& Down() { return Bar("WallVerticalScroll"); }

    void Wheel(int delta)
    {
        const QPointF at(500, 300);
        QWheelEvent event(at, View().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &event);
        View().grab();
    }

    // Six notches in, then the view sized so that the two bars leave the client area of 1000 x
    // 600 the figures above are for.
    void ZoomSixNotches()
    {
        for (int notch = 0; notch < 6; ++notch) {
            Wheel(120);
        }
        View().resize(kClient.width() + Down().sizeHint().width(),
                      kClient.height() + Across().sizeHint().height());
        View().grab();
    }

    void ScrollTo(QPoint position)
    {
        Across().setValue(position.x());
        Down().setValue(position.y());
        View().grab();
    }

    // The frames the device has once count arrived, and none more within 300 ms.
    std::vector<QByteArray> FramesAfter(std::size_t count)
    {
        SpinEventLoop([&] { return device.Frames().size() >= count; });
        EXPECT_TRUE(Delivered(Session(), device, 300));
        return device.Frames();
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    std::unique_ptr<Console> view;
};

} // namespace

TEST_F(WallScrollTest, SixNotchesGiveBarsOverTheZoomedDrawingThatReachTheFarCorner)
{
    ZoomSixNotches();
    const ScreenLayout& layout = Session().Wall().m_screenLayout;
    EXPECT_EQ(layout.zoomX, 16);
    EXPECT_EQ(layout.zoomY, 16);
    EXPECT_EQ(layout.scrollWidth, 1600);
    EXPECT_EQ(layout.scrollHeight, 960);
    ASSERT_FALSE(Across().isHidden());
    ASSERT_FALSE(Down().isHidden());
    EXPECT_EQ(Across().maximum(), 600);
    EXPECT_EQ(Down().maximum(), 360);
    // At the far end the image's far corner, canvas (1550, 902), is in the view at (950, 542):
    // the darkest of the frames around the image runs one pixel beyond it.
    ScrollTo({Across().maximum(), Down().maximum()});
    const QImage shown = View().grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(951, 500)), QColor(100, 100, 100));
    EXPECT_EQ(QColor(shown.pixel(900, 543)), QColor(100, 100, 100));
    EXPECT_EQ(QColor(shown.pixel(952, 500)), QColor(130, 130, 130));
}

// Each row: the zoom (notches in), the scroll position and a band drawn between two points of the
// view. The new window's canvas rectangle runs from the canvas point under the press to the one
// after the release (at most the image's far corner), its wall rectangle from the wall points
// under them; painted, its body shows at its canvas corner less the scroll position.
TEST_F(WallScrollTest, ViewPointsMapToWallPointsUnderAnyScrollAndZoom)
{
    struct Row
    {
        int notches;
        QPoint scroll;
        QPoint press;   // in the view
        QPoint release; // in the view
        IntRect canvas;
        IntRect wall;
    };
    const Row rows[] = {
        // Unzoomed: canvas = view; (500 - 50) x 3840 / 900 = 1920, (300 - 48) x 2160 / 504 = 1080;
        // the release lies beyond the image, whose far corner (950, 552) ends the band.
        {0, {0, 0}, {500, 300}, {960, 560}, {500, 300, 950, 552}, {1920, 1080, 3840, 2160}},
        // Zoomed, not scrolled: (250 - 50) x 3840 / 1500 = 512, (100 - 58) x 2160 / 844 = 107.5,
        // (991 - 50) x 3840 / 1500 = 2408.96, (591 - 58) x 2160 / 844 = 1364.07.
        {6, {0, 0}, {250, 100}, {990, 590}, {250, 100, 991, 591}, {512, 107, 2408, 1364}},
        // Zoomed and scrolled to the far end: canvas (800, 480) is the middle of the wall, the
        // image's far corner (1550, 902) ends the band.
        {6, {600, 360}, {200, 120}, {960, 550}, {800, 480, 1550, 902}, {1920, 1080, 3840, 2160}},
        // Scrolled part way: canvas (425, 269) is wall 960 x 540; (1291 - 50) x 3840 / 1500 =
        // 3176.96, (791 - 58) x 2160 / 844 = 1875.92.
        {6, {300, 200}, {125, 69}, {990, 590}, {425, 269, 1291, 791}, {960, 540, 3176, 1875}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.notches << " notches, scrolled to " << row.scroll.x()
                                        << ", " << row.scroll.y());
        MakeView();
        if (row.notches != 0) {
            ZoomSixNotches();
            ScrollTo(row.scroll);
        }
        DragWithLeftButton(View(), row.press, row.release);
        ASSERT_EQ(Windows().Count(), 1);
        const CRectangle& window = *Windows().At(0);
        EXPECT_EQ(window.GetRect(), row.canvas);
        EXPECT_EQ(window.GetWallRect(), row.wall);
        // Window 1's tint, 10 pixels inside its far corner.
        const QImage shown = View().grab().toImage();
        const QPoint body =
            QPoint(row.canvas.right, row.canvas.bottom) - row.scroll - QPoint(10, 10);
        EXPECT_EQ(QColor(shown.pixel(body)), QColor(165, 193, 165));
    }
}

TEST_F(WallScrollTest, AWindowDrawnOrDraggedAtTheFarCornerSendsTheUnzoomedWindowsLayout)
{
    // The layout (EA, one window, 66, 27 bytes) of window 1 on wall 1 and source code 0, not
    // cropped, over the bottom-right output: wall x 0780 (1920), y 0438 (1080), width 0780,
    // height 0438; checksum F4.
    const QByteArray quarter = HexBytes(QStringLiteral(
        "EA 01 66 1B 01 00 01 00 00 00 00 00 00 00 00 00 07 80 04 38 07 80 04 38 F4 0D 0A"));
    ASSERT_TRUE(OpenLoopbackLink(Session(), View(), device));
    DragWithLeftButton(View(), {500, 300}, {960, 560});
    EXPECT_EQ(FramesAfter(1), std::vector<QByteArray>{quarter}) << "unzoomed";

    // Zoomed and scrolled to the far end, the band from the wall's middle to beyond its corner.
    MakeView();
    ASSERT_TRUE(OpenLoopbackLink(Session(), View(), device));
    device.ClearRecord();
    ZoomSixNotches();
    ScrollTo({Across().maximum(), Down().maximum()});
    DragWithLeftButton(View(), {200, 120}, {960, 550});
    EXPECT_EQ(FramesAfter(1), std::vector<QByteArray>{quarter}) << "drawn zoomed";

    // Drawn over the top-left output, scrolled, then dragged there: canvas (400, 300) to (1150,
    // 722) is 750 by 422 pixels, one output across and down.
    MakeView();
    ASSERT_TRUE(OpenLoopbackLink(Session(), View(), device));
    ZoomSixNotches();
    ScrollTo({0, 0});
    DragWithLeftButton(View(), {47, 55}, {799, 479});
    ASSERT_EQ(Windows().Count(), 1);
    EXPECT_EQ(Windows().At(0)->GetWallRect(), (IntRect{0, 0, 1920, 1080}));
    FramesAfter(1);
    device.ClearRecord();
    ScrollTo({300, 200});
    DragWithLeftButton(View(), {100, 100}, {850, 522});
    EXPECT_EQ(FramesAfter(1), std::vector<QByteArray>{quarter}) << "dragged zoomed";
}

TEST_F(WallScrollTest, AWheelNotchThatChangesAZoomBeyondTheWallCentresTheView)
{
    struct Row
    {
        int zoomX, zoomY, delta;
        QSize client;
        int zoomXAfter, zoomYAfter;
        std::optional<QPoint> scroll; // none: the scroll sizes stay, the view does not move
    };
    const Row rows[] = {
        // In from the whole wall: 11 x 1000 / 10 = 1100 across, 660 down; (1100 - 1000) / 2.
        {10, 10, 120, {1000, 600}, 11, 11, QPoint(50, 30)},
        // Only the width grows (18 x 600 / 10 = 1080 is not below 1080): the height's size
        // stays 1080; (1600 - 1000) / 2, (1080 - 600) / 2.
        {15, 18, 120, {1000, 600}, 16, 18, QPoint(300, 240)},
        // Out from 11: 10 gives the view's size, centred at 0, then 10 falls to 8.
        {11, 11, -120, {1000, 600}, 8, 8, QPoint(0, 0)},
        // Below the whole wall the zoom moves by two and the view stays.
        {8, 8, 120, {1000, 600}, 10, 10, std::nullopt},
        {6, 6, -120, {1000, 600}, 4, 4, std::nullopt},
        // A zoom at its largest does not grow: nothing to centre.
        {20, 20, 120, {1000, 1000}, 20, 20, std::nullopt},
    };
    ScreenLayout& layout = Session().Wall().m_screenLayout;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.zoomX << " x " << row.zoomY << " by " << row.delta);
        layout.zoomX = row.zoomX;
        layout.zoomY = row.zoomY;
        layout.scrollWidth = row.zoomX * row.client.width() / 10;
        layout.scrollHeight = row.zoomY * row.client.height() / 10;
        const GestureFeedback feedback = view->Wall().Gestures().Wheel(row.delta, row.client);
        EXPECT_EQ(layout.zoomX, row.zoomXAfter);
        EXPECT_EQ(layout.zoomY, row.zoomYAfter);
        EXPECT_EQ(feedback.scroll, row.scroll);
    }
}

TEST_F(WallScrollTest, TheViewShowsTheCentreTheWheelNamesAndDropsItsBarsAtTheWholeWall)
{
    Wheel(120);
    // (1100 - 1000) / 2 and (660 - 600) / 2 within the bars' ranges.
    ASSERT_FALSE(Across().isHidden());
    EXPECT_EQ(Across().value(), 50);
    EXPECT_EQ(Down().value(), 30);
    Wheel(-120); // 11 to 10 (the view's size: no bars), then 8
    EXPECT_TRUE(Across().isHidden());
    EXPECT_TRUE(Down().isHidden());
    Wheel(120); // 8 to 10
    EXPECT_TRUE(Across().isHidden());
    Wheel(120); // 10 to 11 in the whole view again
    EXPECT_EQ(Across().value(), 50);
    EXPECT_EQ(Down().value(), 30);
}
