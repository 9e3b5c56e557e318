#include "PaintRig.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/paint/WallColours.h"
#include "wall/paint/WallDrawing.h"
#include "wall/paint/WallPainter.h"

#include <QCryptographicHash>
#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The painted picture of a fixture wall, held against the checksum it had before the painter
// kept anything between paints, and a painter that has painted before against a new one after
// each kind of change.

namespace {

// The worked example with five windows: a wide one, a selected one whose caption is cut short, a
// narrow one, and two that overlap.
class WallRepaintPictureTest : public testing::Test
{
public:
    WallRepaintPictureTest()
    {
        rig.AddWindow(2, {1920, 0, 3840, 1080}, {500, 48, 950, 300}, rig.scale.Area());
        rig.AddWindow(3, {0, 0, 700, 900}, {50, 48, 215, 258}, rig.scale.Area());
        rig.AddWindow(4, {0, 2160, 400, 3000}, {100, 350, 200, 500}, rig.scale.Area());
        rig.AddWindow(5, {1000, 1200, 2600, 2000}, {284, 330, 660, 517}, rig.scale.Area());
        rig.AddWindow(6, {2000, 1500, 3400, 2100}, {520, 400, 850, 540}, rig.scale.Area());
        rig.wall.m_selectedLayer = 3;
        labels.position = QStringLiteral("Pos");
        labels.size = QStringLiteral("Size");
        context.texts.kind = DeviceKind::VideoWall;
        context.texts.labels = &labels;
    }

    WallDrawing Drawing() const
    {
        return BuildWallDrawing(rig.wall, rig.wall.m_screenLayout, rig.scale, context);
    }

    static QImage Paint(const WallPainter& painter, const WallDrawing& drawing,
                        const QRect& dirty = QRect())
    {
        QImage image(1000, 600, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 255));
        QPainter p(&image);
        painter.Paint(p, QSize(1000, 600), &drawing, nullptr, nullptr, dirty);
        p.end();
        return image;
    }

    static std::string Checksum(const QImage& image)
    {
        return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                        QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    }

    PaintRig rig;
    WindowLabels labels;
    WallDrawingContext context;
};

} // namespace

// Taken from the painter that laid every text out afresh on each paint. The glyphs depend on the
// font the system gives for the painter's sans face, so another one skips the comparison.
TEST_F(WallRepaintPictureTest, TheFixtureKeepsItsPictureOnEveryPaint)
{
    const WallPainter painter(96);
    const WallDrawing drawing = Drawing();
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    const QString family = QFontInfo(font).family();
    if (family != QLatin1String("DejaVu Sans")) {
        GTEST_SKIP() << "the checksum was taken with DejaVu Sans, this system gives " +
                            family.toStdString();
    }
    const std::string expected = "5932bb9a87d40a9661713acc981658d6203e8297f26d206444334524f0f9c0fa";
    EXPECT_EQ(Checksum(Paint(painter, drawing)), expected) << "first paint";
    EXPECT_EQ(Checksum(Paint(painter, drawing)), expected) << "second paint";
}

// After each change a painter that has painted the wall before paints what a new one does: the
// window pictures and fitted captions it keeps follow the text, the colours, the window's size
// and place, and the zoom.
TEST_F(WallRepaintPictureTest, AChangedDrawingIsPaintedAsByANewPainter)
{
    struct Change
    {
        const char* name;
        std::function<void(WallRepaintPictureTest&, WallDrawing&)> apply;
    };
    const std::vector<Change> changes = {
        {"caption text",
         [](WallRepaintPictureTest&, WallDrawing& drawing) {
             drawing.windows[1].caption.text = QStringLiteral("Win-3:A source with a long name");
         }},
        {"detail text",
         [](WallRepaintPictureTest&, WallDrawing& drawing) {
             drawing.windows[0].details[0].text = QStringLiteral("Pos:[1921, 0]");
         }},
        {"title colour",
         [](WallRepaintPictureTest&, WallDrawing& drawing) {
             drawing.windows[2].titleColour = MakeColorRef(100, 100, 255);
         }},
        {"window narrower, caption cut shorter",
         [](WallRepaintPictureTest&, WallDrawing& drawing) {
             DrawnWindow& window = drawing.windows[1];
             window.frame.right -= 40;
             window.caption.clipRight -= 40;
             window.titleBar.setRight(window.titleBar.right() - 40);
             window.body->setRight(window.body->right() - 40);
             for (QPoint& icon : window.icons) {
                 icon.rx() -= 40;
             }
         }},
        {"window moved",
         [](WallRepaintPictureTest&, WallDrawing& drawing) {
             const QPoint by(30, 20);
             DrawnWindow& window = drawing.windows[3];
             window.frame = {window.frame.left + by.x(), window.frame.top + by.y(),
                             window.frame.right + by.x(), window.frame.bottom + by.y()};
             window.titleBar.translate(by);
             window.body->translate(by);
             window.caption.at += by;
             window.caption.clipRight += by.x();
             window.caption.clipBottom += by.y();
             for (DrawnText& line : window.details) {
                 line.at += by;
                 line.clipRight += by.x();
                 line.clipBottom += by.y();
             }
             for (QPoint& icon : window.icons) {
                 icon += by;
             }
         }},
        {"zoom",
         [](WallRepaintPictureTest& test, WallDrawing& drawing) {
             test.rig.wall.m_screenLayout.zoomX = 7;
             test.rig.wall.m_screenLayout.zoomY = 7;
             test.rig.scale = *ComputeWallScale(QSize(1000, 600), test.rig.Grid());
             LayOutCells(test.rig.wall.m_screenLayout, test.rig.scale);
             RefreshCanvasGeometry(test.rig.wall, test.rig.scale);
             drawing = test.Drawing();
         }},
    };
    const WallPainter warm(96);
    WallDrawing drawing = Drawing();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Paint(warm, drawing);
        change.apply(*this, drawing);
        const QImage expected = Paint(WallPainter(96), drawing);
        EXPECT_EQ(Paint(warm, drawing), expected);
        EXPECT_EQ(Paint(warm, drawing, QRect(250, 300, 400, 200)),
                  Paint(WallPainter(96), drawing, QRect(250, 300, 400, 200)));
    }
}
