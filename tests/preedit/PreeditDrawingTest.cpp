/*
 * Checks what BuildPreeditDrawing makes of a pane: frames, captions, detail lines, buttons,
 * pictures and preview rectangles, in pixels of the canvas and not of the whole pane. The tests
 * fill the pane through PaneRig, build the drawing with Draw and compare its parts; the last one
 * also has WallPainter paint it and reads pixels back. The selection and the input sizes go into
 * the drawing as it is built, so they must be set before Draw.
 */
#include "preedit/PreeditDrawing.h"

#include "PaneRig.h"
#include "wall/paint/WallPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class PreeditDrawingTest : public testing::Test
{
protected:
    // A null cells means that no preview pictures are given. When no drawing comes back the test
    // has failed but goes on with an empty one, so counts are asserted before an element is
    // indexed.
    WallDrawing Draw(const std::vector<PreviewCell>* cells = nullptr)
    {
        std::optional<WallDrawing> drawing =
            BuildPreeditDrawing(rig.pane, QSize(1112, 700), QPoint(), cells);
        EXPECT_TRUE(drawing.has_value());
        return drawing.value_or(WallDrawing());
    }
    // Edits a copy of the record and puts a new window in the old one's place. Use the returned
    // pointer, as the window that was added first has been replaced.
    CRectangle* AddWith(int number, IntRect wallRect, int source,
                        const std::function<void(WindowRecord&)>& edit)
    {
        CRectangle* window = rig.Add(number, wallRect, number, source);
        WindowRecord record = window->GetRecord();
        edit(record);
        return rig.pane.Wall().ReplaceWindow(rig.pane.Wall().m_pWindowList->IndexOf(window),
                                             std::make_unique<CRectangle>(record));
    }
    static QStringList Texts(const DrawnWindow& window)
    {
        QStringList texts;
        for (const DrawnText& line : window.details) {
            texts.append(line.text);
        }
        return texts;
    }

    PaneRig rig;
};

} // namespace

TEST_F(PreeditDrawingTest, TheMiniatureIsCentredWithCaptionsDetailsAndTheLostSignalInRed)
{
    // The stored size is 4 larger each way than the Res line shows: 1924 x 1084 becomes 1920*1080.
    // Input 2 gets no size here and is shown as lost.
    rig.pane.m_sourceWidths[1] = 1924;
    rig.pane.m_sourceHeights[1] = 1084;
    rig.Add(1, {0, 0, 1920, 1080}, 1, 1);
    rig.Add(2, {1920, 0, 3840, 1080}, 2, 2);
    rig.pane.Wall().m_selectedLayer = 1;
    const WallDrawing drawing = Draw();
    EXPECT_EQ(drawing.imageSize, QSize(1001, 561));
    EXPECT_EQ(drawing.blitAt, QPoint(56, 70));
    ASSERT_EQ(drawing.windows.size(), 2U);

    const DrawnWindow& first = drawing.windows[0];
    EXPECT_EQ(first.frame, (IntRect{0, 0, 500, 280}));
    EXPECT_EQ(first.caption.text, QStringLiteral("Win-1:(DVI)"));
    EXPECT_EQ(first.titleColour, MakeColorRef(100, 100, 255));
    EXPECT_EQ(Texts(first), (QStringList{"Pos:[0, 0]", "Size:[1920, 1080]", "Type:[DVI]",
                                         "Res:[1920*1080]", "Full"}));
    EXPECT_EQ(first.details[0].at, QPoint(2, 21));
    EXPECT_EQ(first.details[1].at, QPoint(2, 41));
    EXPECT_EQ(first.icons.size(), 4U);
    EXPECT_EQ(drawing.selectedRect, first.frame);
    // Building the drawing also writes the selected frame back into the wall.
    EXPECT_EQ(rig.pane.Wall().m_selectedCanvasRect, first.frame);

    const DrawnWindow& second = drawing.windows[1];
    EXPECT_EQ(second.titleColour, MakeColorRef(130, 130, 130));
    ASSERT_EQ(second.details.size(), 5U);
    EXPECT_EQ(second.details[3].text, QStringLiteral("Res:[Lost]"));
    EXPECT_EQ(second.details[3].colour, MakeColorRef(255, 0, 0));
    EXPECT_EQ(second.details[2].colour, MakeColorRef(0, 0, 0));

    // The grid: solid edges, dotted midlines, cell numbers from 1.
    ASSERT_EQ(drawing.cellNumbers.size(), 4U);
    EXPECT_EQ(drawing.cellNumbers[3].text, QStringLiteral("4"));
    // Cell 4 starts at (500, 280); its number stands 2 to the right and 1 down from there.
    EXPECT_EQ(drawing.cellNumbers[3].at, QPoint(502, 281));
    EXPECT_TRUE(
        std::any_of(drawing.gridLines.begin(), drawing.gridLines.end(),
                    [](const GridLine& line) { return line.dotted && line.line.x1() == 250; }));
}

TEST_F(PreeditDrawingTest, SmallAndLockedWindowsShowNeitherTintNorButtons)
{
    // Windows come out in the order they were added, not by layer: window 7, on layer 7, is at
    // index 0. It is the plain one to compare the others with.
    AddWith(7, {0, 0, 1920, 1080}, 1, [](WindowRecord&) {});
    AddWith(2, {2000, 1500, 3000, 1550}, 1, [](WindowRecord&) {}); // 13 pixels tall
    AddWith(3, {2000, 0, 2200, 500}, 1, [](WindowRecord&) {});     // 52 pixels wide
    AddWith(4, {0, 1200, 1920, 2100}, 1, [](WindowRecord& r) { r.attributes.positionLock = 1; });
    const WallDrawing drawing = Draw();
    ASSERT_EQ(drawing.windows.size(), 4U);
    EXPECT_EQ(drawing.windows[0].tint, MakeColorRef(9, 244, 215));
    // The short window loses its body and details, the narrow one its buttons but not its body,
    // the locked one its body and buttons but not its details.
    EXPECT_FALSE(drawing.windows[1].body.has_value());
    EXPECT_TRUE(drawing.windows[1].details.empty());
    EXPECT_TRUE(drawing.windows[2].icons.empty());
    EXPECT_TRUE(drawing.windows[2].body.has_value());
    EXPECT_FALSE(drawing.windows[3].body.has_value());
    EXPECT_TRUE(drawing.windows[3].icons.empty());
    EXPECT_FALSE(drawing.windows[3].details.empty());
}

TEST_F(PreeditDrawingTest, PicturesOfEveryPanelAreDrawnWithTheirNumberAndScrollMark)
{
    rig.pane.Wall().m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 384, 216, 3, 0, 2, 0, 0, 384, 216, false, 0, 0, 0, 0, QStringLiteral("a.bmp")));
    rig.pane.Wall().m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 384, 216, 4, 0, 1, 7, 0, 0, 0, false, 0, 0, 0, 0, QStringLiteral("b.bmp")));
    const WallDrawing drawing = Draw();
    // 384 / 3.84 is 100 and 216 / 3.857 is 56, so the first picture is 100 x 56, and its start
    // point lands on (100, 56) as well.
    ASSERT_EQ(drawing.pictures.size(), 2U);
    // A picture laid out for another drawing takes the position of its start point.
    EXPECT_EQ(drawing.pictures[0].target, QRect(100, 56, 100, 56));
    EXPECT_EQ(drawing.pictures[0].label.text, QStringLiteral("3:[\u2192]"));
    EXPECT_EQ(drawing.pictures[0].label.at, QPoint(102, 57));
    EXPECT_EQ(drawing.pictures[1].label.text, QStringLiteral("4:[--]"));
}

TEST_F(PreeditDrawingTest, WithTheEchoOnAWindowShowsItsCardsFrameOrNoEchoWhenItsPortChanged)
{
    // The names are indexed from 0 while a window's source counts from 1, so this changes the
    // input type of window 1's card.
    rig.pane.m_inputTypeNames[0] = QStringLiteral("VGA");
    rig.Add(1, {0, 0, 1920, 1080}, 1, 1);
    rig.Add(2, {1920, 0, 3840, 1080}, 2, 2);
    rig.Add(3, {0, 1080, 1920, 2160}, 3, 0); // no input: no card
    rig.pane.m_echoOn = true;
    const std::vector<PreviewCell> cells = {{0, 1, {10, 20, 110, 80}, {}}};
    const WallDrawing drawing = Draw(&cells);
    ASSERT_EQ(drawing.windows.size(), 3U);
    // Card 1's VGA input shares its port now, not when the pane was opened.
    const DrawnWindow& changed = drawing.windows[0];
    ASSERT_EQ(changed.details.size(), 1U);
    EXPECT_EQ(changed.details[0].text, QStringLiteral("NoEcho"));
    EXPECT_EQ(changed.details[0].at, QPoint(240, 140));
    EXPECT_EQ(changed.tint, MakeColorRef(0, 0, 0));
    EXPECT_FALSE(changed.previewSource.has_value());

    const DrawnWindow& live = drawing.windows[1];
    EXPECT_TRUE(live.details.empty());
    EXPECT_FALSE(live.body.has_value());
    EXPECT_EQ(live.previewSource, QRect(10, 20, 100, 60));
    // The frame runs from (500, 0) to (1000, 280), and the picture leaves its first column and row
    // free: 501 + 499 = 1000 and 1 + 279 = 280.
    EXPECT_EQ(live.previewTarget, QRect(501, 1, 499, 279));
    EXPECT_FALSE(drawing.windows[2].previewSource.has_value());
}

TEST_F(PreeditDrawingTest, ThePaintedPaneShowsTheBodyTitleAndTheGreyShadow)
{
    rig.Add(1, {0, 0, 1920, 1080}, 1, 1);
    rig.Add(2, {1920, 1080, 3840, 2160}, 2, 1);
    rig.pane.Wall().m_selectedLayer = 1;
    const WallDrawing drawing = Draw();
    QImage image(1112, 700, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        WallPainter(96).Paint(painter, image.size(), &drawing, nullptr, nullptr);
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 200, 200));
    // The canvas starts at x = 56, so 55 is just outside it and 48 lies in the shadow.
    EXPECT_EQ(image.pixelColor(55, 300), QColor(100, 100, 100));
    EXPECT_EQ(image.pixelColor(48, 300), QColor(210, 210, 210));
    // Window 1's body, selected title bar; window 2's tint and grey title bar.
    EXPECT_EQ(image.pixelColor(456, 320), QColor(165, 193, 165));
    // Take 56 and 70 off to get canvas pixels: this point is (300, 8), inside window 1's title
    // bar.
    EXPECT_EQ(image.pixelColor(356, 78), QColor(100, 100, 255));
    EXPECT_EQ(image.pixelColor(956, 600), QColor(165, 243, 165));
    EXPECT_EQ(image.pixelColor(856, 358), QColor(130, 130, 130));
}
