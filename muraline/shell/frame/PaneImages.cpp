/*
 * Draws the pictures of the bars, trees and panes from a set of SVG icons, standing in for
 * numbered bitmap strips. Picture looks up the icon's name by strip and index and wraps it in an
 * engine that centres it and adds the frame-sync mark. Strip collects such icons for page buttons,
 * while Bitmap renders them into one image with a mask colour for users that need pixels. That
 * image then goes through Masked and afterwards Cut, which expects transparency to be in place
 * already.
 */
#include "shell/frame/PaneImages.h"

#include "shell/frame/OutlookPages.h"
#include "shell/frame/SvgIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>

namespace PaneImages {
namespace {

// A run of picture indices of one strip that shows one picture of the icon set.
struct PictureRun
{
    // The strip's bitmap number, one of the IDB constants in OutlookPages.
    int bitmap;
    int first;
    // Inclusive, so a run of one picture has first equal to last.
    int last;
    const char* name;
};

// Earlier rows win; the last row of each strip covers every index.
constexpr PictureRun kRuns[] = {
    {OutlookPages::IDB_SHORTCUTS_PAGES, 0, 0, "echo-config"},
    {OutlookPages::IDB_SHORTCUTS_PAGES, 1, 1, "mode-recall"},
    {OutlookPages::IDB_SHORTCUTS_PAGES, 2, 2, "source-signal"},
    {OutlookPages::IDB_SHORTCUTS_PAGES, 3, 3, "splice"},
    {OutlookPages::IDB_SHORTCUTS_PAGES, 4, 4, "bright"},
    {OutlookPages::IDB_SHORTCUTS_PAGES, 5, 5, "osd-on"},
    {OutlookPages::IDB_SHORTCUTS_PAGES, 6, 6, "preset"},
    {OutlookPages::IDB_SHORTCUTS_PAGES, 0, 999, "schedule"},
    {OutlookPages::IDB_PREEDIT_PAGES, 0, 999, "preset"},

    {OutlookPages::IDB_INPUT_BUTTONS, 1, 1, "source-vga"},
    {OutlookPages::IDB_INPUT_BUTTONS, 2, 2, "source-cvbs"},
    {OutlookPages::IDB_INPUT_BUTTONS, 3, 3, "source-hdmi"},
    {OutlookPages::IDB_INPUT_BUTTONS, 4, 4, "source-dvi"},
    {OutlookPages::IDB_INPUT_BUTTONS, 9, 9, "output"},
    {OutlookPages::IDB_INPUT_BUTTONS, 13, 13, "output-map"},
    {OutlookPages::IDB_INPUT_BUTTONS, 0, 999, "source-input"},

    {OutlookPages::IDB_SOURCE_TREE, 0, 0, "source-signal"},
    {OutlookPages::IDB_SOURCE_TREE, 1, 1, "source-dvi"},
    {OutlookPages::IDB_SOURCE_TREE, 2, 2, "source-vga"},
    {OutlookPages::IDB_SOURCE_TREE, 3, 3, "source-cvbs"},
    {OutlookPages::IDB_SOURCE_TREE, 4, 4, "source-hdmi"},
    {OutlookPages::IDB_SOURCE_TREE, 11, 11, "net-config"},
    {OutlookPages::IDB_SOURCE_TREE, 16, 16, "open-video"},
    {OutlookPages::IDB_SOURCE_TREE, 0, 999, "source-input"},

    // The card tree's pictures come in families of signal kinds.
    {OutlookPages::IDB_CARD_TREE, 0, 0, "input-card"},
    {OutlookPages::IDB_CARD_TREE, 7, 9, "source-vga"},
    {OutlookPages::IDB_CARD_TREE, 64, 66, "source-vga"},
    {OutlookPages::IDB_CARD_TREE, 31, 33, "net-config"},
    {OutlookPages::IDB_CARD_TREE, 88, 90, "net-config"},
    {OutlookPages::IDB_CARD_TREE, 37, 39, "source-hdmi"},
    {OutlookPages::IDB_CARD_TREE, 46, 57, "source-hdmi"},
    {OutlookPages::IDB_CARD_TREE, 94, 96, "source-hdmi"},
    {OutlookPages::IDB_CARD_TREE, 103, 114, "source-hdmi"},
    {OutlookPages::IDB_CARD_TREE, 1, 6, "source-cvbs"},
    {OutlookPages::IDB_CARD_TREE, 0, 999, "source-dvi"},

    {OutlookPages::IDB_USER_MODE, 0, 999, "mode-recall"},
    {OutlookPages::IDB_OSD_TREE, 0, 999, "osd-on"},
};

const char* PictureName(int bitmap, int index)
{
    // The first match decides, so narrow runs must stand above the catch-all of their strip. Card
    // tree index 50 stops at the run 46 to 57 and gives source-hdmi; index 40 fits no narrow run
    // and falls to source-dvi.
    for (const PictureRun& run : kRuns) {
        if (run.bitmap == bitmap && index >= run.first && index <= run.last) {
            return run.name;
        }
    }
    // Reached for a strip without rows, such as bitmap 0 of a tree that was never given one, and
    // for indices below 0 or above 999.
    return "source-input";
}

// The card tree's second set of pictures (58 to 114) shows the first set's (1 to 57) for sources
// with frame sync on; a mark in the corner tells them apart.
constexpr int kSourceIconSetSize = 57;

bool IsFrameSyncPicture(int bitmap, int index)
{
    // True for 58 to 114. Index 65 is picture 8 of the first set plus 57: both show source-vga,
    // and only 65 gets the mark.
    return bitmap == OutlookPages::IDB_CARD_TREE && index > kSourceIconSetSize &&
           index <= 2 * kSourceIconSetSize;
}

// Draws a square picture centred in wider or taller places instead of stretching it, with the
// frame-sync mark when asked; drawn on first use.
class CentredIconEngine : public QIconEngine
{
public:
    CentredIconEngine(QIcon square, bool frameSyncMark)
        : m_square(std::move(square)), m_frameSyncMark(frameSyncMark)
    {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new pixmap has undefined contents, and paint leaves the margins around the square
        // untouched.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The shorter side sets the size and the rest is split evenly: in a place of 40 x 24 the
        // picture is 24 x 24 and starts 8 pixels from the left.
        const int side = std::min(rect.width(), rect.height());
        const QRect square(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2, side, side);
        m_square.paint(painter, square, Qt::AlignCenter, mode, state);
        if (m_frameSyncMark) {
            // Two fifths of the picture, but at least 4 pixels so that it stays visible in small
            // places. A side of 24 gives 9.
            const int mark = std::max(side * 2 / 5, 4);
            // The painter belongs to the caller, so its pen, brush and render hints are put back
            // afterwards.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(Qt::white, 1));
            painter->setBrush(QColor(0, 150, 80));
            // QRect::right() and bottom() name the last pixel inside, hence the + 1. The ellipse
            // is one pixel smaller than the mark to leave room for its outline.
            painter->drawEllipse(
                QRect(square.right() - mark + 1, square.bottom() - mark + 1, mark - 1, mark - 1));
            painter->restore();
        }
    }

    // QIcon calls this when it needs a copy of its own, and owns the result.
    QIconEngine* clone() const override { return new CentredIconEngine(m_square, m_frameSyncMark); }

private:
    QIcon m_square;
    bool m_frameSyncMark;
};

} // namespace

QIcon Picture(int bitmap, int index)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new CentredIconEngine(
        SvgIcon::Load(
            QStringLiteral(":/icons/%1.svg").arg(QLatin1String(PictureName(bitmap, index)))),
        IsFrameSyncPicture(bitmap, index)));
}

QImage Bitmap(int bitmap, int count, int side)
{
    // Transparency is all or nothing in a masked bitmap, so pixels at least about half opaque are
    // kept and fainter ones become mask colour.
    constexpr int kOpaqueFrom = 128;
    QImage strip(side * count, side, QImage::Format_RGB32);
    strip.fill(kMaskColour);
    for (int index = 0; index < count; ++index) {
        // Each picture is first drawn on a transparent image of its own, because its alpha is
        // needed for the decision below. Drawn straight onto the strip, soft edges would blend
        // with the mask colour and leave a coloured fringe.
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&picture);
            Picture(bitmap, index).paint(&painter, picture.rect());
        }
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) >= kOpaqueFrom) {
                    strip.setPixel(index * side + x, y, pixel | 0xFF000000u);
                }
            }
        }
    }
    return strip;
}

QImage Masked(const QImage& bitmap)
{
    // The conversion makes a bitmap without alpha fully opaque, which the comparison with
    // kMaskColour relies on, since that constant includes alpha 255. The caller's image stays
    // unchanged.
    QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if (line[x] == kMaskColour) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return masked;
}

QPixmap Cut(const QImage& masked, int index, int side)
{
    // The picture's right edge must lie within the bitmap. With 480 pixels and a side of 32, index
    // 14 ends at 480 and is cut, while 15 would end at 512 and gives a null pixmap.
    if (index < 0 || side <= 0 || (index + 1) * side > masked.width()) {
        return {};
    }
    return QPixmap::fromImage(masked.copy(index * side, 0, side, side));
}

QList<QIcon> Strip(int bitmap, int count)
{
    QList<QIcon> pictures;
    for (int i = 0; i < count; ++i) {
        pictures << Picture(bitmap, i);
    }
    return pictures;
}

} // namespace PaneImages
