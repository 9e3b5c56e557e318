/*
 * Drives the preedit pane through rendered images and synthetic mouse, wheel and drop events, then
 * reads the result back from the wall model behind the widget. Most tests share a fixture with one
 * window on the first output of a 2 x 2 wall. Window rectangles in pane pixels come from the first
 * paint, so the widget is sized, filled and grabbed before any click is aimed. Clicks and drops
 * use pane pixels, while wall rectangles use wall units, 1920 x 1080 to an output.
 */
#include "shell/frame/CPreeditOutlookPane.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Rendering is also what lays the window out: its record holds only a wall rectangle, and grab()
// turns 0..1920 by 0..1080 into 500 x 280 pixels from (56, 70). The rectangle check at the end
// therefore has to follow the grab.
TEST(PreeditPaneWidget, ThePaneDrawsTheMiniatureOfItsOwnWall)
{
    CPreeditOutlookPane widget;
    widget.resize(1112, 700);
    WallState& wall = widget.Pane().Wall();
    WindowRecord record;
    record.wallNumber = 1;
    record.layerIndex = 1;
    record.windowNumber = 2;
    record.source = {0, 1, 0, 0, 0};
    record.wallRect = {0, 0, 1920, 1080};
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    wall.m_selectedLayer = 1;

    // The default 2 x 2 wall fills a canvas of 1001 x 561 at (56, 70); the window, laid out at the
    // first paint, covers the first output.
    const QImage image = widget.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(55, 300), QColor(100, 100, 100));
    // This sample lies 250 pixels below the window's top, in the body. The next one is only 8
    // pixels below it and shows the caption colour instead.
    EXPECT_EQ(image.pixelColor(456, 320), QColor(165, 243, 165));
    EXPECT_EQ(image.pixelColor(356, 78), QColor(100, 100, 255));
    EXPECT_EQ(wall.m_pWindowList->At(0)->GetRect(), (IntRect{56, 70, 556, 350}));
}

namespace {

// A pane of 1112 x 700 laid out by a first paint: the canvas is 1001 x 561 at (56, 70), each of
// the 2 x 2 outputs 500 x 280 pane pixels; window 1 covers the first output, (56, 70) to
// (556, 350).
class PreeditPaneEventsTest : public testing::Test
{
protected:
    // The order matters: the pane needs its size and its window before grab() runs the first
    // paint, or the pixel positions used by the tests would not hold.
    PreeditPaneEventsTest()
    {
        widget.resize(1112, 700);
        Add(1, {0, 0, 1920, 1080}, 3);
        widget.grab();
    }

    // The number serves as window number, layer, layer counter and selected layer at once. Add
    // windows in rising order, since a lower number later would set the counter back below a layer
    // already in use.
    void Add(int number, IntRect wallRect, int source)
    {
        WallState& wall = widget.Pane().Wall();
        WindowRecord record;
        record.wallNumber = 1;
        record.layerIndex = number;
        record.windowNumber = number;
        record.source = {0, source, source, 0, 0};
        record.wallRect = wallRect;
        record.attributes.savedWallRect = wallRect;
        // Index 4 belongs to input 5, as inputs count from 1. The drop test relies on this crop
        // and the part flag below being taken over by the window that receives that input.
        record.attributes.inputCrops[4] = {10, 20, 330, 260};
        record.attributes.inputPart[4] = 1;
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
        wall.m_layerCounter = number;
        wall.m_selectedLayer = number;
    }

    void Click(QPoint point)
    {
        QTest::mousePress(&widget, Qt::LeftButton, {}, point);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, point);
    }

    // Passes through the midpoint, so the pane sees movement before it reaches the end point:
    // (300, 200) to (300, 300) goes by way of (300, 250).
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(&widget, (from + to) / 2);
        QTest::mouseMove(&widget, to);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
    }

    WindowList& Windows() { return *widget.Pane().Wall().m_pWindowList; }
    // Takes a list index, not a window number: Window(0) is window 1. The list owns the object, so
    // fetch it again after anything that may replace or remove it.
    const CRectangle& Window(int index) { return *Windows().At(index); }

    CPreeditOutlookPane widget;
};

} // namespace

TEST_F(PreeditPaneEventsTest, DraggingTheBodyMovesTheWindowButItsCaptionStripDoesNot)
{
    Drag({300, 200}, {300, 300});
    EXPECT_EQ(Window(0).GetRect().top, 170);
    // One output is 280 pixels or 1080 wall units high, so a drag of 100 pixels comes to about 385
    // units. The height must stay exact, as a move may not resize the window.
    EXPECT_GT(Window(0).GetWallRect().top, 300);
    EXPECT_EQ(Window(0).GetWallRect().Height(), 1080);

    // From the strip (x beyond right - 69, y above top + 17) the window stays.
    const IntRect before = Window(0).GetRect();
    Drag({before.right - 60, before.top + 8}, {before.right - 160, before.top + 108});
    EXPECT_EQ(Window(0).GetRect(), before);
}

struct CaptionCase
{
    const char* name;
    int fromRight; // the click's x, left of the window's right edge
    int count;     // windows afterwards, hidden copies included
    // Expected for the last window in the list; not looked at when count is 0.
    IntRect wallRect;
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class PreeditCaptionTest : public PreeditPaneEventsTest,
                           public testing::WithParamInterface<CaptionCase>
{};

// The rows sit on the borders between buttons, which lie 17 pixels apart: 17 still closes and 18
// is full screen, 34 is full screen and 35 is maximum in unit. Full screen spans the whole 2 x 2
// wall, 3840 x 2160. The start window already fills one output, so the last three rows expect that
// same rectangle.
const CaptionCase kCaptionCases[] = {
    {"CloseAtRightMinus6", 6, 0, {}},
    {"CloseAtRightMinus17", 17, 0, {}},
    {"FullScreenAtRightMinus18", 18, 2, {0, 0, 3840, 2160}},
    {"FullScreenAtRightMinus34", 34, 2, {0, 0, 3840, 2160}},
    {"MaximumInUnitAtRightMinus35", 35, 1, {0, 0, 1920, 1080}},
    {"RestoreAtRightMinus52", 52, 1, {0, 0, 1920, 1080}},
    {"RestoreEndsAtRightMinus68", 68, 1, {0, 0, 1920, 1080}},
};

TEST_P(PreeditCaptionTest, AClickOnACaptionButtonRunsItsOperation)
{
    const IntRect rect = Window(0).GetRect();
    Click({rect.right - GetParam().fromRight, rect.top + 8});
    // Stops the test on a wrong count, before the last entry is looked up by index.
    ASSERT_EQ(Windows().Count(), GetParam().count);
    if (GetParam().count > 0) {
        EXPECT_EQ(Windows().At(Windows().Count() - 1)->GetWallRect(), GetParam().wallRect);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PreeditCaptionTest, testing::ValuesIn(kCaptionCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PreeditPaneEventsTest, ARubberBandOnEmptyCanvasMakesAWindowAndAPressBesideItNone)
{
    // Six pixels left of the canvas nothing starts; five pixels left a band starts and is kept
    // to the canvas at the release.
    Drag({50, 400}, {400, 600});
    EXPECT_EQ(Windows().Count(), 1);
    Drag({51, 400}, {400, 600});
    ASSERT_EQ(Windows().Count(), 2);
    // The band began at x = 51 and is cut to the canvas edge at 56. The right edge is one past the
    // release point, 400 + 1.
    EXPECT_EQ(Window(1).GetRect().left, 56);
    EXPECT_EQ(Window(1).GetRect().right, 401);
    EXPECT_EQ(Window(1).GetWindowNumber(), 2);
}

TEST_F(PreeditPaneEventsTest, ADroppedSourceItemGivesTheWindowUnderTheDropItsInput)
{
    // The enter event has to go first, because QApplication passes a drop on to the widget that
    // accepted the drag. Both sends are synchronous, so the mime data on the stack outlives them.
    const auto drop = [this](QPoint at, quint32 key) {
        QMimeData data;
        CPreeditOutlookPane::WriteSourceKey(data, key);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &event);
    };
    // Item 4 is the 729's input 5, whose port keeps a crop and part display.
    drop({300, 200}, 4);
    // The dropped key counts from 0 and the source number from 1, so key 4 gives input 5. The
    // window takes that port's crop and part setting but keeps its place.
    EXPECT_EQ(Window(0).GetSource().sourceNumber, 5);
    EXPECT_EQ(Window(0).GetAttributes().crop, (IntRect{10, 20, 330, 260}));
    EXPECT_EQ(Window(0).GetAttributes().part, 1);
    EXPECT_EQ(Window(0).GetRect(), (IntRect{56, 70, 556, 350}));
    EXPECT_EQ(widget.Pane().m_currentSource, 5);

    // Beside every window nothing changes and nothing is made.
    drop({900, 500}, 1);
    ASSERT_EQ(Windows().Count(), 1);
    EXPECT_EQ(Window(0).GetSource().sourceNumber, 5);
}

TEST_F(PreeditPaneEventsTest, OneWheelNotchTowardsTheUserTakesAZoomOf11To8)
{
    // A reference into the wall, so the checks below see each change the wheel makes.
    ScreenLayout& layout = widget.Pane().Wall().m_screenLayout;
    layout.zoomX = layout.zoomY = 11;
    QWheelEvent towards(QPointF(300, 300), QPointF(300, 300), {}, {0, -120}, Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &towards);
    EXPECT_EQ(layout.zoomX, 8);
    EXPECT_EQ(layout.zoomY, 8);

    // Back up: 8 grows to 10, then to 11 with both scroll bars centred.
    QWheelEvent away(QPointF(300, 300), QPointF(300, 300), {}, {0, 120}, Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &away);
    EXPECT_EQ(layout.zoomX, 10);
    // sendEvent() does not take ownership, so the same event object can be sent twice.
    QApplication::sendEvent(&widget, &away);
    EXPECT_EQ(layout.zoomX, 11);
    // Zoom counts in tenths: 11 makes the scrolled width 1223 for a pane of 1112. The scroll bars
    // then take room from the client area, which the next check sees.
    EXPECT_EQ(layout.scrollWidth, 11 * 1112 / 10);
    EXPECT_LT(widget.ClientSize().width(), 1112);
}

TEST_F(PreeditPaneEventsTest, TheMenuOffersTheWindowCommandsOfTheModel)
{
    const auto commands = [this](QPoint at) {
        // The menu is built for this stored point rather than for a passed position, so it must be
        // set first.
        widget.Pane().Wall().m_lastMousePoint = at;
        const std::unique_ptr<QMenu> menu = widget.BuildContextMenu();
        std::vector<std::pair<int, bool>> items;
        for (const QAction* action : menu->actions()) {
            // Separators are recorded as id 0, which keeps their places in the comparison.
            items.emplace_back(action->isSeparator() ? 0 : action->data().toInt(),
                               action->isEnabled());
        }
        return items;
    };
    using Items = std::vector<std::pair<int, bool>>;
    // On the window: every entry.
    EXPECT_EQ(commands({300, 200}), (Items{{33220, true},
                                           {33221, true},
                                           {33227, true},
                                           {0, true},
                                           {33228, true},
                                           {0, true},
                                           {33231, true},
                                           {33232, true},
                                           {33233, true},
                                           {0, true},
                                           {33222, true},
                                           {33223, true},
                                           {33224, true},
                                           {33225, true},
                                           {0, true},
                                           {33226, true}}));
    widget.Pane().Wall().m_lastMousePoint = {300, 200};
    const std::unique_ptr<QMenu> menu = widget.BuildContextMenu();
    // Positions count separators too, so the 16 entries put CloseAll at 15 and the part command at
    // 4.
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Top"));
    EXPECT_EQ(menu->actions().at(15)->text(), QStringLiteral("CloseAll"));
    // The part command says what it switches to.
    WindowRecord part = Window(0).GetRecord();
    part.attributes.part = 1;
    // Window() gives only const access, so the change is made on a copy of the record and swapped
    // in as a new rectangle. The stored mouse point is still on this window when the menu is built
    // again.
    Windows().Replace(0, std::make_unique<CRectangle>(part));
    EXPECT_EQ(widget.BuildContextMenu()->actions().at(4)->text(), QStringLiteral("Part→Full"));

    // On empty canvas of a 7Y7 (code 33): grayed but CloseAll, and no edge feathering.
    widget.Pane().m_modelCode = 33;
    // Entry 33232 is absent here rather than grayed, which makes the list one shorter than the one
    // above.
    EXPECT_EQ(commands({900, 500}), (Items{{33220, false},
                                           {33221, false},
                                           {33227, false},
                                           {0, true},
                                           {33228, false},
                                           {0, true},
                                           {33231, false},
                                           {33233, false},
                                           {0, true},
                                           {33222, false},
                                           {33223, false},
                                           {33224, false},
                                           {33225, false},
                                           {0, true},
                                           {33226, true}}));
}
