/*
 * Drives the wall canvas with synthetic mouse and wheel events and checks both the window list and
 * the frames that reach a simulated device on loopback. The fixture builds a console with a view
 * of fixed size; a test that looks at frames first opens the link, the others work on the canvas
 * alone. Events go straight to the view, and the test then spins the event loop until the sent
 * frames have arrived before it reads the device's record. The record grows from the opening of
 * the link, so a test either counts the frames of its setup drags or waits for them and clears the
 * record before the gesture it measures.
 */
#include "../session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "ViewMouse.h"
#include "app/Console.h"
#include "wall/view/CMURALINEView.h"

#include <QApplication>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The start wall (2 x 2 outputs of 1920 x 1080, 3840 x 2160) in a view of 1000 x 600: the image
// is 901 x 505 at (50, 48), 900 / 3840 canvas pixels per wall pixel across, 504 / 2160 down.
constexpr QSize kViewSize(1000, 600);

class CanvasGesturesTest : public testing::Test
{
protected:
    // The device listens before the view exists, but no link is opened here: a test that needs
    // frames calls OpenLink itself.
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        MakeView();
    }

    void MakeView()
    {
        WallEnvironment wall;
        // The lambda reads the fixture's field when it is called, so a test can draw its windows
        // with one level and then lower it on the same view.
        wall.rightsLevel = [this] {
            return rights;
        };
        view = std::make_unique<Console>(ViewEnvironment{}, wall);
        view->View().resize(kViewSize);
        // Room for 16 windows, so that the tests can draw several; the drags that follow rely on
        // it.
        Session().Wall().m_screenLayout.maxWindows = 16;
        // Grabbing renders the widget although it is not on screen, so the canvas has been painted
        // at the new size before the first gesture.
        Paint();
    }

    bool OpenLink() { return OpenLoopbackLink(Session(), view->View(), device); }

    WallSession& Session() { return view->Session(); }
    WindowList& Windows() { return *Session().Wall().m_pWindowList; }
    void Paint() { view->View().grab(); }

    // The last argument is the state of the buttons after the event: left held for a press and a
    // move, none for a release.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        SendMouse(view->View(), type, at, Qt::LeftButton, buttons);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void MoveTo(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    void Drag(QPoint from, QPoint to) { DragWithLeftButton(view->View(), from, to); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }
    void Wheel(int delta)
    {
        // The pointer is in the middle of the view, the pixel delta is empty and only the vertical
        // angle delta is set; 120 is one notch of an ordinary wheel, positive for zooming in.
        QWheelEvent event(QPointF(500, 300), view->View().mapToGlobal(QPointF(500, 300)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view->View(), &event);
    }

    // Waits for the frames the device should have by now, then for strays the view's timers send
    // within 300 ms.
    std::vector<QByteArray> FramesAfter(std::size_t expected)
    {
        // The result of the wait is not checked here: if too few frames come, the caller sees it
        // in the size of the returned list. The list can also be longer than expected, so callers
        // compare the exact size.
        SpinEventLoop([&] { return device.Frames().size() >= expected; });
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(Delivered(Session(), device, 300));
        return device.Frames();
    }

    // Members are destroyed in reverse order, so the view, declared last, goes first, while the
    // device, the message box recorder, the folder and the rights its callback reads still exist.
    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    int rights = 0;
    std::unique_ptr<Console> view;
};

} // namespace

TEST_F(CanvasGesturesTest, ABandMakesAWindowOnTopAndTheLayoutGoesOutOnlyAtTheRelease)
{
    ASSERT_TRUE(OpenLink());
    Drag({100, 100}, {300, 250});
    ASSERT_EQ(Windows().Count(), 1);
    Press({400, 300});
    MoveTo({500, 380});
    MoveTo({600, 450});
    // Waiting 300 ms past the moves gives a frame sent late by a timer the chance to show up;
    // without it the count below could pass too early.
    ASSERT_TRUE(Delivered(Session(), device, 300));
    EXPECT_EQ(device.Frames().size(), 1u); // the first window's layout only
    Release({600, 450});
    ASSERT_EQ(Windows().Count(), 2);
    // A new window is appended, so the topmost is last in the list, and its number is its index
    // plus one.
    const CRectangle& top = *Windows().At(1);
    EXPECT_EQ(top.GetRect(), (IntRect{400, 300, 601, 451}));
    EXPECT_EQ(top.GetWindowNumber(), 2);
    EXPECT_EQ(Session().Wall().m_pSelectedWindow, &top);
    // Wall pixels: (400 - 50) x 2 / 900 x 1920 = 1493.33, (300 - 48) x 2 / 504 x 1080 = 1080,
    // (601 - 50) x 2 / 900 x 1920 = 2350.93, (451 - 48) x 2 / 504 x 1080 = 1727.14.
    EXPECT_EQ(top.GetWallRect(), (IntRect{1493, 1080, 2350, 1727}));
    const std::vector<QByteArray> frames = FramesAfter(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(std::uint8_t(frames[1][0]), 0xEA);
    EXPECT_EQ(std::uint8_t(frames[1][2]), 0x66);
}

TEST_F(CanvasGesturesTest, ABandOfExactlyTheMinimumSizeMakesNoWindow)
{
    // 50 wall pixels: 12 canvas pixels across (50 x 900 / 3840 = 11.7), 12 down (11.67).
    Press({100, 100});
    // The move stops at 110, short of both releases, so the release point decides the width: 100
    // to 112 exclusive is 12 and makes nothing, 100 to 113 is 13 and makes a window. The height of
    // 31 is well over the limit in both cases.
    MoveTo({110, 130});
    Release({111, 130}); // band end 112: 12 wide
    EXPECT_EQ(Windows().Count(), 0);
    Press({100, 100});
    MoveTo({110, 130});
    Release({112, 130});
    EXPECT_EQ(Windows().Count(), 1);
}

TEST_F(CanvasGesturesTest, ASelectionChangeSendsTheSelectionFrameBeforeAnything)
{
    ASSERT_TRUE(OpenLink());
    Drag({100, 100}, {300, 250});
    Drag({400, 300}, {600, 450});
    FramesAfter(2);
    device.ClearRecord();
    Click({150, 150}); // window 1 while window 2 is selected
    const std::vector<QByteArray> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1u);
    // E9, b1 01, command 6C, window 1 - 1, 00, checksum, CR LF.
    EXPECT_EQ(frames[0], HexBytes(QStringLiteral("E9 01 6C 00 00 56 0D 0A")));
}

TEST_F(CanvasGesturesTest, APlainUserOnlySelects)
{
    ASSERT_TRUE(OpenLink());
    Drag({100, 100}, {300, 250});
    Drag({400, 300}, {600, 450});
    FramesAfter(2);
    device.ClearRecord();
    // Lowered only now, since the two windows above could not be drawn at this level.
    rights = CanvasGestures::kPlainUserLevel;
    const IntRect before = Windows().At(0)->GetRect();
    // The press lands in window 1 while window 2 is selected, so it accounts for the one selection
    // frame expected below; the second drag starts on empty canvas and adds none.
    Drag({150, 150}, {250, 200}); // would move window 1
    Drag({700, 100}, {900, 300}); // would draw a band
    EXPECT_EQ(Windows().Count(), 2);
    EXPECT_EQ(Windows().At(0)->GetRect(), before);
    const std::vector<QByteArray> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], HexBytes(QStringLiteral("E9 01 6C 00 00 56 0D 0A")));
}

TEST_F(CanvasGesturesTest, TheWheelZoomsOutByTwoDownToTwoAndInByOneFromTen)
{
    // A reference to the live layout: the checks see each wheel step at once, and the test can set
    // a zoom directly.
    ScreenLayout& layout = Session().Wall().m_screenLayout;
    // The repeated 2 is the lower limit: a further notch outward changes nothing.
    const int outward[] = {8, 6, 4, 2, 2};
    for (const int zoom : outward) {
        Wheel(-120);
        EXPECT_EQ(layout.zoomX, zoom);
        EXPECT_EQ(layout.zoomY, zoom);
    }
    // Back up: 2, 4, 6, 8, 10 by twos, then by one while the zoomed view is below half the wall
    // (11 x 1000 / 10 = 1100 < 1920 across; 12 x 600 / 10 = 720 < 1080 down).
    const int inward[] = {4, 6, 8, 10, 11};
    for (const int zoom : inward) {
        Wheel(120);
        EXPECT_EQ(layout.zoomX, zoom);
    }
    EXPECT_EQ(layout.scrollWidth, 1100);
    Wheel(-120);
    EXPECT_EQ(layout.zoomX, 8); // from 11 one notch lands on 8
    layout.zoomX = 19;          // 19 x 1000 / 10 = 1900 < 1920: still grows
    layout.zoomY = 10;
    Wheel(120);
    EXPECT_EQ(layout.zoomX, 20);
    Wheel(120);
    EXPECT_EQ(layout.zoomX, 20); // 2000 is not below 1920
}

TEST_F(CanvasGesturesTest, AMovedWindowSnapsOntoTheFirstNeighbourInListOrder)
{
    // Window 1 ends at canvas 300 (wall 1066), window 2 at 302 (wall 1075); window 3 is dragged
    // left until its left edge (wall 1079) is nearer window 2's right edge but near both.
    Drag({100, 100}, {299, 200});
    Drag({100, 300}, {301, 400});
    Drag({400, 100}, {600, 300});
    ASSERT_EQ(Windows().Count(), 3);
    const IntRect first = Windows().At(0)->GetWallRect();
    // Taken before the drag, because a snap has to shift the whole window and not just pull its
    // left edge.
    const int width = Windows().At(2)->GetWallRect().Width();
    ASSERT_EQ(Windows().At(1)->GetWallRect().right, 1075);
    // The drag moves the window 97 canvas pixels left, to wall 1079. That is 4 from window 2's
    // edge at 1075 and 13 from window 1's at 1066, so a search for the nearest edge would give
    // 1075; the expected 1066 shows that list order decides.
    Drag({500, 200}, {403, 200}); // left edge to canvas 303: window 1 comes first in the list
    const CRectangle& moved = *Windows().At(2);
    EXPECT_EQ(moved.GetWallRect().left, first.right);
    EXPECT_EQ(moved.GetWallRect().Width(), width);
    EXPECT_EQ(moved.GetRect().left, Windows().At(0)->GetRect().right);
}

TEST_F(CanvasGesturesTest, CaptionButtonsStackAndRestoreTheLatestEnlargementFirst)
{
    Drag({100, 100}, {300, 250});
    const IntRect original = Windows().At(0)->GetWallRect();
    // The rectangle is read again at each click, because every button changes the window's size
    // and the buttons sit at fixed distances from its right edge.
    const auto button = [&](int fromRight) {
        const IntRect rect = Session().Wall().m_pSelectedWindow->GetRect();
        Click({rect.right - fromRight, rect.top + 8});
    };
    button(44); // MaximumInunit
    const IntRect unit = Session().Wall().m_pSelectedWindow->GetWallRect();
    EXPECT_EQ(unit, (IntRect{0, 0, 1920, 1080}));
    button(27); // FullScreen
    EXPECT_EQ(Session().Wall().m_pSelectedWindow->GetWallRect(), (IntRect{0, 0, 3840, 2160}));
    // Each Restore undoes one enlargement: the first goes from the whole wall back to the single
    // output, the second to the rectangle as drawn.
    button(61); // Restore
    EXPECT_EQ(Session().Wall().m_pSelectedWindow->GetWallRect(), unit);
    button(61);
    EXPECT_EQ(Session().Wall().m_pSelectedWindow->GetWallRect(), original);
    ASSERT_EQ(Windows().Count(), 1);
}

TEST_F(CanvasGesturesTest, CloseRenumbersTheLaterWindows)
{
    for (int n = 0; n < 4; ++n) {
        Drag({60 + 220 * n, 100}, {250 + 220 * n, 250});
    }
    ASSERT_EQ(Windows().Count(), 4);
    WindowRecord named = Windows().At(2)->GetRecord();
    named.attributes.name = QStringLiteral("Stage");
    Session().Wall().ReplaceWindow(2, std::make_unique<CRectangle>(named));
    Click({150, 150}); // select window 2's layer first
    // This point lies in the second window, canvas 280 to 471, which makes it the selected one
    // before its Close button is clicked.
    Click({370, 150});
    const IntRect rect = Windows().At(1)->GetRect();
    Click({rect.right - 10, rect.top + 8}); // Close
    ASSERT_EQ(Windows().Count(), 3);
    // The named window was third; the name shows that the same window moved down one place and
    // took number 2.
    EXPECT_EQ(Windows().At(1)->GetWindowNumber(), 2);
    EXPECT_EQ(Windows().At(1)->GetAttributes().name, QStringLiteral("Stage"));
    EXPECT_EQ(Windows().At(2)->GetWindowNumber(), 3);
}

TEST_F(CanvasGesturesTest, AWindowTheLayoutCannotCarryIsTakenBackAndReported)
{
    // The start model's layout describes at most 12 windows.
    ASSERT_TRUE(OpenLink());
    // Each window is 41 canvas pixels wide with 25 between them, the last ending at 893, so no
    // drag starts inside an earlier window. The fixture allows 16 windows, so the thirteenth is
    // refused by the layout frame and not by the window limit.
    for (int n = 0; n < 13; ++n) {
        const int x = 60 + 66 * (n % 13);
        Drag({x, 100}, {x + 40, 200});
    }
    EXPECT_EQ(Windows().Count(), 12);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("FrameOverflowText")});
    EXPECT_EQ(Session().Wall().m_layerCounter, 12);
    const std::vector<QByteArray> frames = FramesAfter(12);
    EXPECT_EQ(frames.size(), 12u);
}

TEST_F(CanvasGesturesTest, DraggingTheBottomRightCornerResizesTheSelectedWindow)
{
    ASSERT_TRUE(OpenLink());
    Drag({100, 100}, {300, 250});
    ASSERT_EQ(Windows().At(0)->GetRect(), (IntRect{100, 100, 301, 251}));
    FramesAfter(1);
    device.ClearRecord();
    // The corner of the end-exclusive rectangle, one pixel beyond the window's last row and
    // column, still takes hold of the resize grip.
    Press({301, 251});
    MoveTo({351, 276});
    MoveTo({401, 301});
    ASSERT_TRUE(Delivered(Session(), device, 300));
    EXPECT_TRUE(device.Frames().empty());
    Release({401, 301});
    const CRectangle& window = *Windows().At(0);
    EXPECT_EQ(window.GetRect(), (IntRect{100, 100, 401, 301}));
    // (401 - 50) x 2 / 900 x 1920 = 1497.6, (301 - 48) x 2 / 504 x 1080 = 1084.29; the left and
    // top keep their wall values.
    EXPECT_EQ(window.GetWallRect().right, 1497);
    EXPECT_EQ(window.GetWallRect().bottom, 1084);
    // The saved rectangle follows the resize and does not stay at the size first drawn.
    EXPECT_EQ(window.GetAttributes().savedWallRect, window.GetWallRect());
    const std::vector<QByteArray> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(std::uint8_t(frames[0][2]), 0x66);
}

TEST_F(CanvasGesturesTest, ALockedWindowIsNotMovedAndABandOverItMakesANewWindow)
{
    Drag({100, 100}, {300, 250});
    // The lock is set on a copy of the record, and the window is then replaced by one built from
    // it; the copy also serves below as the position to compare with.
    WindowRecord locked = Windows().At(0)->GetRecord();
    locked.attributes.positionLock = 1;
    Session().Wall().ReplaceWindow(0, std::make_unique<CRectangle>(locked));
    Drag({150, 150}, {250, 230});
    ASSERT_EQ(Windows().Count(), 2);
    EXPECT_EQ(Windows().At(0)->GetRect(), locked.canvasRect);
    EXPECT_EQ(Windows().At(1)->GetRect(), (IntRect{150, 150, 251, 231}));
}

TEST_F(CanvasGesturesTest, WithTheWallLockedAClickOnAnotherWindowOnlySendsTheSelection)
{
    ASSERT_TRUE(OpenLink());
    Drag({100, 100}, {300, 250});
    Drag({400, 300}, {600, 450});
    FramesAfter(2);
    device.ClearRecord();
    Session().Wall().m_positionLock = true;
    const IntRect before = Windows().At(0)->GetRect();
    // Window 2 is selected, so the press on window 1 changes the selection and sends its frame,
    // but the wall lock keeps the window in place; the next drag, on empty canvas, makes no window
    // either.
    Drag({150, 150}, {200, 180});
    Drag({700, 100}, {900, 300});
    EXPECT_EQ(Windows().Count(), 2);
    EXPECT_EQ(Windows().At(0)->GetRect(), before);
    const std::vector<QByteArray> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], HexBytes(QStringLiteral("E9 01 6C 00 00 56 0D 0A")));
}

TEST_F(CanvasGesturesTest, TheVideoWallKindSendsTheWindowsOwnFrameNewThenChanged)
{
    ASSERT_TRUE(OpenLink());
    Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    Session().Wall().m_screenLayout.maxWindows = 16;
    Paint();
    Drag({100, 100}, {300, 250});
    ASSERT_EQ(Windows().Count(), 1);
    // Starts inside the window just drawn, canvas 100 to 301 by 100 to 251, and so moves it; the
    // record was not cleared, so this change is the second frame.
    Drag({200, 200}, {220, 210});
    const std::vector<QByteArray> frames = FramesAfter(2);
    ASSERT_EQ(frames.size(), 2u);
    // The single window's frame: command 66 for the new window, 67 for its change.
    EXPECT_EQ(std::uint8_t(frames[0][0]), 0xEA);
    EXPECT_EQ(std::uint8_t(frames[0][2]), 0x66);
    EXPECT_EQ(std::uint8_t(frames[1][2]), 0x67);
}
