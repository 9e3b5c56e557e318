/*
 * Checks the figures on the wall canvas: windows built from a record, pictures built from a long
 * argument list, and the list that owns the windows. A window takes its whole state from a
 * WindowRecord and gives it back through its accessors and GetRecord, so most tests fill a record,
 * build a CRectangle from it and read the answers. The hit tests fix to the pixel where a window
 * can be moved or resized. The list tests follow ownership through unique_ptr and stacking order
 * through indexes, and end with the search for a free window number on one wall.
 */
#include "wall/model/CMURALINEDoc.h"

#include <QPoint>

#include <gtest/gtest.h>

namespace {

// A record with a different value in every field, so that a field read from the wrong place shows.
WindowRecord FullRecord()
{
    WindowRecord record;
    record.canvasRect = {11, 12, 213, 114};
    record.colour = MakeColorRef(1, 2, 3);
    record.wallNumber = 3;
    record.layerIndex = 4;
    record.hidden = 1;
    record.canvasArea = {10, 30, 800, 450};
    record.windowNumber = 7;
    record.source = {1, 5, 2, 3, 9};
    record.auxValue = 42;
    record.wallRect = {100, 200, 1300, 900};
    WindowAttributes& attributes = record.attributes;
    attributes.combination = 6;
    attributes.config3D = 5;
    attributes.reserved = 77;
    attributes.crop = {1, 2, 1281, 722};
    // Every slot gets its own crop, and the two flag arrays have opposite parity, so swapping them
    // or shifting by one slot shows. Input 3, for example, has crop {3, 4, 103, 203}, defined 1
    // and part 0.
    for (int input = 0; input < kWindowInputSlots; ++input) {
        const auto i = static_cast<std::size_t>(input);
        attributes.inputCrops[i] = {input, input + 1, input + 100, input + 200};
        attributes.inputCropDefined[i] = static_cast<std::uint8_t>(input % 2);
        attributes.inputPart[i] = static_cast<std::uint8_t>((input + 1) % 2);
    }
    attributes.part = 1;
    attributes.freeze = 1;
    attributes.name = QStringLiteral("Lobby");
    attributes.positionLock = 1;
    attributes.transparency = 60;
    attributes.transparencyOff = 1;
    attributes.edgeFeather = 17;
    attributes.edgeFeatherOff = 0;
    attributes.minMatting = 8;
    attributes.maxMatting = 99;
    attributes.mattingOff = 0;
    attributes.savedWallRect = {5, 6, 7, 8};
    return record;
}

} // namespace

TEST(FiguresTest, NewAttributesHaveFeatherOneWithFeatheringAndMattingOff)
{
    const WindowAttributes attributes;
    // Both objects start from the defaults, so the comparison fixes the three values assigned
    // here; the lines after it read further defaults directly.
    WindowAttributes expected;
    expected.edgeFeather = 1;
    expected.edgeFeatherOff = 1;
    expected.mattingOff = 1;
    EXPECT_EQ(attributes, expected);
    EXPECT_TRUE(attributes.name.isEmpty());
    EXPECT_EQ(attributes.transparency, 0);
    EXPECT_EQ(attributes.transparencyOff, 0);
    EXPECT_EQ(attributes.inputCrops[23], IntRect{});
}

TEST(FiguresTest, WindowAnswersEveryFieldOfItsRecord)
{
    const WindowRecord record = FullRecord();
    const CRectangle window(record);
    // The accessors are called through the base class, as code that only knows a CFigure would do.
    // GetRecord is called on the window itself.
    const CFigure& figure = window;
    EXPECT_EQ(figure.GetRect(), record.canvasRect);
    EXPECT_EQ(figure.GetWallRect(), record.wallRect);
    EXPECT_EQ(figure.GetCanvasArea(), record.canvasArea);
    EXPECT_EQ(figure.GetWallNumber(), 3);
    EXPECT_EQ(figure.GetLayerIndex(), 4);
    EXPECT_EQ(figure.GetWindowNumber(), 7);
    EXPECT_TRUE(figure.IsHidden());
    EXPECT_EQ(figure.GetSource(), record.source);
    EXPECT_EQ(figure.GetAuxValue(), 42);
    EXPECT_EQ(figure.GetCropRect(), record.attributes.crop);
    EXPECT_TRUE(figure.IsPart());
    EXPECT_TRUE(figure.IsFrozen());
    // The name and the position lock come back although no accessor of their own reads them.
    EXPECT_EQ(figure.GetAttributes(), record.attributes);
    EXPECT_EQ(figure.GetAttributes().name, QLatin1String("Lobby"));
    EXPECT_EQ(figure.GetAttributes().positionLock, 1);
    // Record -> figure -> record gives the record back; a window rebuilt from it is the same.
    EXPECT_EQ(window.GetRecord(), record);
    // The second trip through a figure catches a field that is read from the record but not
    // written back, or the reverse.
    EXPECT_EQ(CRectangle(window.GetRecord()).GetRecord(), record);
}

TEST(FiguresTest, OffsetMovesOnlyTheCanvasRectangleAndSetColorReturnsThePrevious)
{
    const WindowRecord record = FullRecord();
    CRectangle window(record);
    // All four sides move: {11, 12, 213, 114} by -20 and 5 gives {-9, 17, 193, 119}. The negative
    // left side shows that the rectangle is not clamped to the canvas.
    window.Offset(-20, 5);
    EXPECT_EQ(window.GetRect(), (IntRect{-9, 17, 193, 119}));
    EXPECT_EQ(window.GetWallRect(), record.wallRect);
    EXPECT_EQ(window.GetCanvasArea(), record.canvasArea);
    // The first call answers the colour from the record, the second the colour that the first call
    // has set.
    EXPECT_EQ(window.SetColor(0x00FF00), MakeColorRef(1, 2, 3));
    EXPECT_EQ(window.SetColor(0), 0x00FF00u);
}

TEST(FiguresTest, CenterIsHalvedTowardZero)
{
    WindowRecord record;
    // The sums of opposite sides are -5 and -3, and halving toward zero gives -2 and -1. Rounding
    // down, or adding half the width to the left side, would give -3 and -2. In the second
    // rectangle the sums 5 and 7 give 2 and 3.
    record.canvasRect = {-5, -3, 0, 0};
    EXPECT_EQ(CRectangle(record).GetCenter(), QPoint(-2, -1));
    record.canvasRect = {1, 2, 4, 5};
    EXPECT_EQ(CRectangle(record).GetCenter(), QPoint(2, 3));
}

TEST(FiguresTest, HitZones)
{
    WindowRecord record;
    record.canvasRect = {100, 100, 200, 160};
    const CRectangle window(record);
    struct Case
    {
        QPoint point;
        // The flags stand in the order in which the loop checks them. The zones overlap, so
        // several may be set for one point: (105, 105) is in the move zone, on two edges and in a
        // corner. A zone may also lie outside the window, so test can be false while an edge or
        // corner is hit, as at (95, 130).
        bool test, inside, left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight;
    };
    // For the rectangle {100, 100, 200, 160} the move zone is x 105 to 195 and y 105 to 155, both
    // ends included. A side edge takes x up to five pixels from its line and y 105 to 155; the top
    // and bottom edges work the same way with x 105 to 195. A corner takes both coordinates up to
    // six pixels away. HitTest includes the right and bottom border, so (200, 160) counts as a
    // hit.
    const Case cases[] = {
        // Exactly on a corner: that corner only, no edge.
        {{100, 100}, true, false, false, false, false, false, true, false, false, false},
        {{200, 160}, true, false, false, false, false, false, false, false, false, true},
        {{200, 100}, true, false, false, false, false, false, false, true, false, false},
        {{100, 160}, true, false, false, false, false, false, false, false, true, false},
        // Six pixels beside a corner is still the corner; seven is not.
        {{106, 94}, false, false, false, false, false, false, true, false, false, false},
        {{93, 100}, false, false, false, false, false, false, false, false, false, false},
        {{104, 100}, true, false, false, false, false, false, true, false, false, false},
        {{107, 100}, true, false, false, false, true, false, false, false, false, false},
        // Edges reach five pixels to either side and stop five short of the corners, where the
        // corners' zones already reach.
        {{95, 130}, false, false, true, false, false, false, false, false, false, false},
        {{105, 105}, true, true, true, false, true, false, true, false, false, false},
        {{205, 155}, false, false, false, true, false, false, false, false, false, true},
        {{205, 156}, false, false, false, false, false, false, false, false, false, true},
        {{150, 165}, false, false, false, false, false, true, false, false, false, false},
        {{150, 94}, false, false, false, false, false, false, false, false, false, false},
        // The move zone: at least five pixels inside every edge.
        {{150, 130}, true, true, false, false, false, false, false, false, false, false},
        {{195, 155}, true, true, false, true, false, true, false, false, false, true},
        {{196, 130}, true, false, false, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Puts the point into each failure message, since the ten checks below look the same for
        // all rows.
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(window.HitTest(c.point), c.test);
        EXPECT_EQ(window.HitInside(c.point), c.inside);
        EXPECT_EQ(window.HitLeftEdge(c.point), c.left);
        EXPECT_EQ(window.HitRightEdge(c.point), c.right);
        EXPECT_EQ(window.HitTopEdge(c.point), c.top);
        EXPECT_EQ(window.HitBottomEdge(c.point), c.bottom);
        EXPECT_EQ(window.HitTopLeft(c.point), c.topLeft);
        EXPECT_EQ(window.HitTopRight(c.point), c.topRight);
        EXPECT_EQ(window.HitBottomLeft(c.point), c.bottomLeft);
        EXPECT_EQ(window.HitBottomRight(c.point), c.bottomRight);
    }
}

TEST(FiguresTest, WindowUnderTenPixelsHasNoMoveZone)
{
    WindowRecord record;
    // The move zone keeps five pixels from both sides. With a width of 9 it would have to start at
    // 5 and end at 4, so it is empty however tall the window is.
    record.canvasRect = {0, 0, 9, 100};
    const CRectangle narrow(record);
    record.canvasRect = {0, 0, 100, 9};
    const CRectangle low(record);
    // The scan covers both windows with two pixels around them. A fatal assertion stops at the
    // first wrong point instead of reporting up to 105 by 105 of them.
    for (int x = -2; x <= 102; ++x) {
        for (int y = -2; y <= 102; ++y) {
            ASSERT_FALSE(narrow.HitInside({x, y}));
            ASSERT_FALSE(low.HitInside({x, y}));
        }
    }
    // Ten pixels is the smallest size with a move zone: it starts and ends at 5, which leaves the
    // single point (5, 5).
    record.canvasRect = {0, 0, 10, 10};
    EXPECT_TRUE(CRectangle(record).HitInside({5, 5}));
}

TEST(FiguresTest, PictureKeepsItsArgumentsInOrder)
{
    // Most of the seventeen arguments are plain integers, so the compiler would accept two of them
    // swapped. The integers differ from each other, except for the 10 used both as the canvas x
    // and as the left side of the area, so a swap shows in the getters below.
    const CBMPPicture picture(10, 20, 300, 40, 2, 5, 3, 1, 7, 640, 360, true, 10, 30, 800, 450,
                              QStringLiteral("/pics/logo.bmp"));
    const CFigurePicture& figure = picture;
    EXPECT_EQ(figure.GetCanvasPos(), QPoint(10, 20));
    EXPECT_EQ(figure.GetSize(), QSize(300, 40));
    EXPECT_EQ(figure.GetFlag(), 2);
    EXPECT_EQ(picture.GetSourceId(), 5);
    EXPECT_EQ(figure.GetPanel(), 3);
    EXPECT_EQ(figure.GetScrollMode(), 1);
    EXPECT_EQ(figure.GetScrollSpeed(), 7);
    EXPECT_EQ(figure.GetStart(), QPoint(640, 360));
    EXPECT_TRUE(figure.IsTransparent());
    EXPECT_EQ(figure.GetCanvasRect(), (CanvasArea{10, 30, 800, 450}));
    EXPECT_EQ(figure.GetFileName(), QLatin1String("/pics/logo.bmp"));
}

namespace {

// Sets only what the list looks at: wall, number and hidden flag. The caller gets a unique_ptr, so
// the figure can be handed straight to a list.
std::unique_ptr<CRectangle> Window(int wall, int number, bool hidden = false)
{
    WindowRecord record;
    record.wallNumber = wall;
    record.windowNumber = number;
    record.hidden = hidden ? 1 : 0;
    return std::make_unique<CRectangle>(record);
}

} // namespace

TEST(FiguresTest, ListsOwnTheirFiguresAndKeepStackingOrder)
{
    WindowList list;
    // The list takes over the figure and answers a plain pointer to it, which the test keeps to
    // recognise the figure later.
    CRectangle* first = list.Append(Window(1, 1));
    CRectangle* second = list.Append(Window(1, 2));
    // A null figure is refused, and the count of 2 in the next line shows that no empty entry was
    // added.
    EXPECT_EQ(list.Append(nullptr), nullptr);
    ASSERT_EQ(list.Count(), 2);

    // Replacing keeps the place and hands the old figure back.
    std::unique_ptr<CRectangle> old = list.Replace(0, Window(1, 3));
    // The replaced figure is still alive here because old owns it now; the list no longer does.
    EXPECT_EQ(old.get(), first);
    EXPECT_EQ(list.At(0)->GetWindowNumber(), 3);
    EXPECT_EQ(list.At(1), second);
    // Outside the list the given figure comes back untouched.
    std::unique_ptr<CRectangle> refused = list.Replace(5, Window(1, 9));
    // Must be fatal, because the next line reads through the pointer.
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->GetWindowNumber(), 9);
    EXPECT_EQ(list.Count(), 2);

    // Indexes outside the list are moved to the nearest end: -3 inserts at the front and 99 at the
    // back. As wall/number the list is now 2/1, 1/3, 1/2, 2/2, which puts second at index 2.
    list.Insert(-3, Window(2, 1));
    list.Insert(99, Window(2, 2));
    EXPECT_EQ(list.At(0)->GetWallNumber(), 2);
    EXPECT_EQ(list.At(3)->GetWindowNumber(), 2);
    EXPECT_EQ(list.IndexOf(second), 2);
    // Take gives up ownership along with the place, so the figure is not found afterwards. Unlike
    // Insert, Take and At do not move a wrong index to an end but answer null.
    EXPECT_EQ(list.Take(2).get(), second);
    EXPECT_EQ(list.IndexOf(second), -1);
    EXPECT_EQ(list.Take(7), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
}

TEST(FiguresTest, FreeWindowNumberCountsHiddenFiguresAndAnswersTheLimitOnAFullWall)
{
    WindowList list;
    // With no number below the limit to try, the answer is still 1, even for a limit of 0.
    EXPECT_EQ(list.FreeWindowNumber(1, 1), 1);
    EXPECT_EQ(list.FreeWindowNumber(1, 0), 1);
    list.Append(Window(1, 1));
    list.Append(Window(1, 2));
    list.Append(Window(1, 4));
    list.Append(Window(2, 3));
    // Numbers are counted per wall. Wall 1 uses 1, 2 and 4, so the gap at 3 is filled before 5 is
    // handed out; wall 2 uses only 3, so 1 is free there.
    EXPECT_EQ(list.FreeWindowNumber(1, 10), 3);
    EXPECT_EQ(list.FreeWindowNumber(2, 10), 1);
    // Only numbers below the limit are searched; a full range answers the limit.
    EXPECT_EQ(list.FreeWindowNumber(1, 3), 3);
    // Number 1 is in use on wall 1, yet it is the answer, because it is the limit. A result equal
    // to the limit therefore does not prove that the number is free.
    EXPECT_EQ(list.FreeWindowNumber(1, 1), 1);
    // A hidden figure keeps its number in use.
    list.Append(Window(1, 3, true));
    EXPECT_EQ(list.FreeWindowNumber(1, 10), 5);
    // Together with 1 to 4 this uses up every number below the limit of 10, so the next search
    // answers 10.
    for (int number = 5; number <= 9; ++number) {
        list.Append(Window(1, number));
    }
    EXPECT_EQ(list.FreeWindowNumber(1, 10), 10);
    // Wall 1 holds nine figures, 1 to 9, but the hidden number 3 is left out. Hidden figures thus
    // count for the numbers and not for the visible total.
    EXPECT_EQ(list.CountVisible(1), 8);
    EXPECT_EQ(list.CountVisible(2), 1);
}
