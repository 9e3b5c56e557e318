/*
 * Checks what the view paints and what it accepts from outside: windows drawn to scale in three
 * languages, thumbnails dropped on the wall, and preview frames. The painting test writes its
 * language files and configuration before it builds a console, fills the window list directly
 * instead of drawing with the mouse, and then compares single pixels of the grabbed picture. The
 * drop and preview tests hand events or frames straight to the view and look at the signal, the
 * return value or the kept picture.
 */
#include "RecordingMessageBox.h"
#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "wall/view/CMURALINEView.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Windows over the default wall of the 727N (2 x 2 outputs of 1920 x 1080): a large one with a
// name and a crop, one too low for its details, a locked one, one that shows its port's lost
// signal.
void AddWindows(WallState& wall)
{
    struct Row
    {
        int number;
        IntRect wallRect;
        const char* name;
        bool part;
        bool locked;
        int source;
    };
    const Row rows[] = {
        {1, {0, 0, 1920, 1080}, "Lobby", true, false, 1},
        {2, {2000, 100, 3700, 160}, "", false, false, 2},
        {3, {200, 1300, 1700, 2000}, "", false, true, 3},
        {9, {2100, 1200, 3800, 2100}, "", false, false, 9},
    };
    for (const Row& row : rows) {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = row.number;
        record.layerIndex = row.number;
        record.source = {0, row.source, 0, 0, 0};
        record.wallRect = row.wallRect;
        record.attributes.name = QLatin1String(row.name);
        record.attributes.part = row.part ? 1 : 0;
        // Every record gets the same crop, but only window 1 is marked as a part window.
        record.attributes.crop = {0, 0, 960, 540};
        record.attributes.positionLock = row.locked ? 1 : 0;
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }
    // Matches the layer index of window 1, which the painting test expects to find selected.
    wall.m_selectedLayer = 1;
}

QRgb Grey(int g)
{
    // qRgb gives full opacity, so the result can be compared with a whole pixel value, alpha
    // included.
    return qRgb(g, g, g);
}

class WallViewTest : public testing::Test
{
protected:
    // The shipped language files, for the detail lines' labels.
    void UseLanguage(int language)
    {
        // Copied into the test's own data folder, which has to be filled before the console is
        // built.
        for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
            QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            folder.Write(QStringLiteral("Languages/") + QLatin1String(file), shipped.readAll());
        }
        folder.Write(QStringLiteral("Config/Config.ini"),
                     QStringLiteral("[Language]\nLanguage=%1\n").arg(language).toUtf8());
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
};

} // namespace

TEST_F(WallViewTest, TheViewPaintsTheWallToScaleInEveryLanguage)
{
    const ScreenshotFolder pictures(QStringLiteral("wall-view"));
    ASSERT_TRUE(pictures.IsUsable());
    for (int language = 0; language < 3; ++language) {
        UseLanguage(language);
        Console view;
        view.View().resize(1000, 600);
        AddWindows(view.Session().Wall());
        // Input 9 keeps its settings in port 3, which reports no signal.
        view.Inputs().SetSizeAt(2, {1924, 1084});
        const QPixmap shot = view.View().grab();
        ASSERT_TRUE(pictures.Save(shot, QStringLiteral("wall-%1").arg(language)));
        const QImage image = shot.toImage();
        // The worked example's place: the innermost frame one pixel left of (50, 48).
        EXPECT_EQ(image.pixel(49, 300), Grey(100)) << language;
        EXPECT_EQ(image.pixel(20, 20), Grey(200)) << language;
        // Window 1 is selected; window 9 has the tint of window 1.
        EXPECT_EQ(image.pixel(300, 56), qRgb(100, 100, 255)) << language;
        // Window 9 ends at wall 3800, 2100. At 900 / 3840 across and 504 / 2160 down, from the
        // image's corner (50, 48), that is about (940, 538) in the view, so this pixel lies just
        // inside its far corner.
        EXPECT_EQ(image.pixel(930, 530), qRgb(165, 193, 165)) << language;
        EXPECT_EQ(view.Session().Wall().m_selectedWindowNumber, 1);
        // Measured from the image's corner and not the view's: 1920 x 900 / 3840 = 450 and 1080 x
        // 504 / 2160 = 252, without the offset of (50, 48).
        EXPECT_EQ(view.Session().Wall().m_selectedCanvasRect, (IntRect{0, 0, 450, 252}));
    }
    EXPECT_TRUE(boxes.TextKeys().empty());
}

TEST_F(WallViewTest, AThumbnailDroppedOnTheWallIsHandedOn)
{
    Console view;
    view.View().resize(1000, 600);
    view.View().show();
    std::vector<std::pair<DropSource, QPoint>> dropped;
    QObject::connect(
        &view.View(), &CMURALINEView::SourceDropped,
        [&](const DropSource& source, const QPoint& at) { dropped.emplace_back(source, at); });
    QMimeData data;
    DropSourceMime::Write({7, 2, 3}, data);
    QDragEnterEvent enter(QPoint(120, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view.View(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(120, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view.View(), &drop);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].first, (DropSource{7, 2, 3}));
    // The point arrives in the view's own coordinates, not converted to the wall's.
    EXPECT_EQ(dropped[0].second, QPoint(120, 80));

    // Other data, and a payload that is not three numbers, carry no thumbnail.
    QMimeData text;
    // The right numbers as plain text are still refused, because the data does not carry the
    // thumbnail format.
    text.setText(QStringLiteral("7 2 3"));
    EXPECT_FALSE(DropSourceMime::Read(text));
    QMimeData broken;
    broken.setData(DropSourceMime::Format(), "7 x 3");
    EXPECT_FALSE(DropSourceMime::Read(broken));
    // The payload before this one fails on a part that is no number, this one on the count.
    broken.setData(DropSourceMime::Format(), "7 2");
    EXPECT_FALSE(DropSourceMime::Read(broken));
    QDragEnterEvent refused(QPoint(120, 80), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view.View(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(dropped.size(), 1u);
}

TEST_F(WallViewTest, APreviewFrameLargerThanTheBufferIsDropped)
{
    Console view;
    // 320 pixels of 3 bytes make the line length of 960. With 1920 lines the frame is taller than
    // 1080 and still accepted, so the height alone does not decide.
    auto small = std::make_shared<std::vector<std::uint8_t>>(320 * 1920 * 3, 'a');
    // One column more than 1920 x 1080, which is enough to be refused.
    auto large = std::make_shared<std::vector<std::uint8_t>>(1921 * 1080 * 3, 'b');
    EXPECT_TRUE(view.View().OnPreviewFrame(PreviewPicture(small->data(), 320, 1920, 960, small)));
    EXPECT_FALSE(
        view.View().OnPreviewFrame(PreviewPicture(large->data(), 1921, 1080, 1921 * 3, large)));
    // Comparing addresses shows two things: the refused frame left the earlier picture in place,
    // and that picture uses the caller's bytes without copying them.
    EXPECT_EQ(view.Preview().Picture().Image().constBits(), small->data());
}
