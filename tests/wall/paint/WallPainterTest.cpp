#include "wall/paint/WallPainter.h"

#include "PaintRig.h"
#include "TestDataFolder.h"
#include "wall/paint/OsdPictureCache.h"
#include "wall/paint/WallDrawing.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QRgb Grey(int g)
{
    return qRgb(g, g, g);
}

// The worked example with window 2 over the right half of the first row: (500, 48) to
// (950, 300) in the view.
class WallPainterTest : public testing::Test
{
protected:
    WallPainterTest()
    {
        rig.AddWindow(2, {1920, 0, 3840, 1080}, {500, 48, 950, 300}, rig.scale.Area());
        labels.position = QStringLiteral("Pos");
        context.texts.kind = DeviceKind::VideoWall;
        context.texts.labels = &labels;
    }

    // The view painted over a magenta picture; a valid dirty rectangle paints only that part.
    QImage Paint(qreal ratio = 1, const QRect& dirty = QRect())
    {
        const WallDrawing drawing =
            BuildWallDrawing(rig.wall, rig.wall.m_screenLayout, rig.scale, context);
        QImage image((QSizeF(1000, 600) * ratio).toSize(), QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 255));
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        WallPainter(96).Paint(painter, QSize(1000, 600), &drawing, nullptr, nullptr, dirty);
        return image;
    }

    PaintRig rig;
    WindowLabels labels;
    WallDrawingContext context;
};

} // namespace

TEST_F(WallPainterTest, GreyViewEightFramesGridAndWindow)
{
    const QImage image = Paint();
    EXPECT_EQ(image.pixel(10, 10), Grey(200));
    // The frames d pixels outside the visible image, (50, 48) to (950, 552).
    const int greys[] = {100, 130, 150, 170, 180, 190, 200, 210};
    for (int d = 1; d <= 8; ++d) {
        EXPECT_EQ(image.pixel(50 - d, 300), Grey(greys[d - 1])) << "left frame " << d;
        EXPECT_EQ(image.pixel(950 + d, 300), Grey(greys[d - 1])) << "right frame " << d;
        EXPECT_EQ(image.pixel(400, 48 - d), Grey(greys[d - 1])) << "top frame " << d;
        EXPECT_EQ(image.pixel(400, 552 + d), Grey(greys[d - 1])) << "bottom frame " << d;
    }
    // The image's own grey, and the solid grid lines of its left edge and second row's bottom.
    EXPECT_EQ(image.pixel(150, 400), Grey(200));
    EXPECT_EQ(image.pixel(50, 400), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(150, 552), qRgb(0, 0, 0));
    // Window 2: its tint, its grey title bar (not selected), its outline.
    EXPECT_EQ(image.pixel(930, 288), qRgb(165, 243, 165));
    EXPECT_EQ(image.pixel(750, 58), Grey(130));
    EXPECT_EQ(image.pixel(949, 150), qRgb(0, 0, 0));
}

TEST_F(WallPainterTest, ADirtyRectangleIsPaintedAsTheWholeViewAndNothingElse)
{
    // Across window 2's left edge, the grid and the image's top frames.
    const QRect dirty(480, 40, 60, 300);
    const QImage whole = Paint();
    const QImage part = Paint(1, dirty);
    int differing = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const QRgb expected = dirty.contains(x, y) ? whole.pixel(x, y) : qRgb(255, 0, 255);
            differing += part.pixel(x, y) != expected ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(WallPainterTest, CellNumbersAreDrawnInTheirCells)
{
    const QImage image = Paint();
    // Cell 3's number, from (52, 253) of the image: dark pixels in its corner, none further in.
    int dark = 0;
    for (int y = 48 + 254; y < 48 + 280; ++y) {
        for (int x = 50 + 2; x < 50 + 30; ++x) {
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10);
    EXPECT_EQ(image.pixel(50 + 200, 48 + 400), Grey(200));
}

TEST_F(WallPainterTest, AtTwiceThePixelRatioTheDrawingKeepsItsLogicalPlaces)
{
    const QImage image = Paint(2);
    ASSERT_EQ(image.size(), QSize(2000, 1200));
    EXPECT_EQ(image.pixel(2 * 49, 600), Grey(100));
    EXPECT_EQ(image.pixel(2 * 930, 2 * 288), qRgb(165, 243, 165));
}

TEST_F(WallPainterTest, OnANarrowWindowTheDetailsStillReachPastTheCaptionButtons)
{
    // 100 pixels wide: its buttons begin 69 pixels left of its right edge, at x 131.
    rig.AddWindow(3, {0, 2160, 400, 3000}, {100, 350, 200, 500}, rig.scale.Area());
    const QImage image = Paint();
    const QRgb tint = image.pixel(190, 480);
    int inked = 0;
    // The first detail line, between the first button's left edge and the window's right one.
    for (int x = 133; x < 197; ++x) {
        for (int y = 371; y < 387; ++y) {
            inked += image.pixel(x, y) != tint ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 0);
}

TEST(FitCaptionTest, ACaptionTooLongForItsRoomEndsInAnEllipsisWithinIt)
{
    QFont font;
    font.setPixelSize(16);
    const QFontMetrics metrics(font);
    const QString caption = QStringLiteral("Win-12:Camera(HDMI)");
    const int whole = metrics.horizontalAdvance(caption);
    EXPECT_EQ(FitCaption(caption, metrics, whole), caption);
    for (const int width : {whole - 1, whole / 2, 1, 0, -5}) {
        const QString fitted = FitCaption(caption, metrics, width);
        EXPECT_LE(metrics.horizontalAdvance(fitted), std::max(width, 0)) << width;
        EXPECT_TRUE(fitted.isEmpty() || fitted.endsWith(QChar(0x2026))) << width;
    }
    EXPECT_TRUE(FitCaption(caption, metrics, whole / 2).startsWith(QLatin1String("Win-")));
}

TEST(OsdPictureCacheTest, APictureIsReadOnceAndAFailureReportedOnce)
{
    TestDataFolder folder;
    const QString path = folder.Path(QStringLiteral("osd.png"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(picture.save(path));

    OsdPictureCache cache;
    EXPECT_EQ(cache.Picture(path).pixel(0, 0), qRgb(1, 2, 3));
    QFile::remove(path);
    cache.EndPass();
    EXPECT_FALSE(cache.Picture(path).isNull());
    // Taken off the wall for a pass, it is forgotten.
    cache.EndPass();
    cache.EndPass();
    EXPECT_TRUE(cache.Picture(path).isNull());

    const QString missing = folder.Path(QStringLiteral("none.png"));
    EXPECT_TRUE(cache.Picture(missing).isNull());
    EXPECT_TRUE(cache.Picture(missing).isNull());
    EXPECT_EQ(cache.TakeNewFailures(), (QStringList{path, missing}));
    cache.EndPass();
    cache.EndPass();
    EXPECT_TRUE(cache.Picture(missing).isNull());
    EXPECT_TRUE(cache.TakeNewFailures().isEmpty());
}
