/*
 * Paints a finished WallDrawing into a view, limited to the region that needs it. Paint fills the
 * background, hands the visible part of the image to PaintWallImage in image coordinates and then
 * surrounds it with grey frames in view coordinates. Laid-out texts, shortened captions and whole
 * window pictures are kept between calls, so the const methods still change caches. Painter state
 * is shared along the way: code that narrows the clip leaves it so, and the next step sets its
 * own. The warp grid functions at the end are independent of this.
 */
#include "wall/paint/WallPainter.h"

#include "wall/paint/OsdPictureCache.h"
#include "wall/paint/WallColours.h"
#include "wall/paint/WallDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kNumberPoints = 20;
constexpr int kCaptionPoints = 12;
constexpr int kPicturePoints = 10;
constexpr int kOutlineWidth = 2;
constexpr int kIconSize = 16;
const QPoint kWarpGridOrigin(10, 30);

QColor ToQColor(ColorRef colour)
{
    // The lowest byte is red and the third is blue, so 0x0000FF is pure red.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The font of the drawing: a neutral sans face, height MulDiv(points, dpi, 72) pixels.
QFont WallFont(int points, int dpi, bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Adding 36, half of 72, rounds to the nearest pixel: 20 points at 96 dpi are 26.67 and give
    // 27. The lower bound of 1 is there because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, (points * dpi + 36) / 72));
    font.setBold(bold);
    return font;
}

// The caption buttons drawn at the top right of a window, in the order of their places from the
// left: restore, maximum within the unit, full screen, close; each is drawn where a click runs
// its operation.
const std::array<QImage, 4>& CaptionIcons()
{
    // Drawn once, on the first call, and shared by later ones.
    static const std::array<QImage, 4> icons = [] {
        std::array<QImage, 4> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
            icon.fill(QColor(235, 235, 235));
            QPainter p(&icon);
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.drawRect(0, 0, kIconSize - 1, kIconSize - 1);
            p.setPen(QPen(QColor(40, 40, 40), 2));
            switch (i) {
            case 0:
                p.drawRect(3, 6, 6, 6);
                p.drawLine(6, 3, 12, 3);
                p.drawLine(12, 3, 12, 9);
                break;
            case 1:
                p.drawRect(3, 3, 9, 9);
                p.drawLine(8, 3, 8, 12);
                p.drawLine(3, 8, 12, 8);
                break;
            case 2:
                p.drawRect(3, 3, 9, 9);
                break;
            default:
                p.drawLine(4, 4, 11, 11);
                p.drawLine(11, 4, 4, 11);
                break;
            }
            // The painter must be finished with the image before it is copied into the array.
            p.end();
            made[i] = icon;
        }
        return made;
    }();
    return icons;
}

// The texts a cache keeps before it starts afresh: several times those of a full wall.
constexpr qsizetype kCachedTexts = 8192;

QRect ClipOf(const DrawnText& text, int left, int top)
{
    // The point constructor of QRect includes its second corner while the clip values are
    // exclusive, hence the -1: a clipRight of 100 makes 99 the last column.
    return QRect(QPoint(left, top), QPoint(text.clipRight - 1, text.clipBottom - 1));
}

void PaintPicture(QPainter& painter, const DrawnPicture& picture, OsdPictureCache* pictures)
{
    // Without a cache the picture is treated like an unreadable one and gets the placeholder.
    const QImage image = pictures != nullptr ? pictures->Picture(picture.fileName) : QImage();
    if (image.isNull()) {
        // The placeholder of a picture that cannot be read.
        painter.fillRect(picture.target, QColor(255, 255, 255));
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        // A 1-pixel pen draws the right and bottom sides one pixel beyond the rectangle's size, so
        // it is shrunk by one to stay inside the target.
        painter.drawRect(picture.target.adjusted(0, 0, -1, -1));
        painter.drawLine(picture.target.topLeft(), picture.target.bottomRight());
        painter.drawLine(picture.target.topRight(), picture.target.bottomLeft());
        return;
    }
    painter.drawImage(picture.target, image);
}

} // namespace

QString FitCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    // A caption that fits is returned untouched. A negative width, as in a very narrow window, is
    // passed on as 0.
    return metrics.horizontalAdvance(caption) <= width
               ? caption
               : metrics.elidedText(caption, Qt::ElideRight, std::max(width, 0));
}

// The fonts are fixed here for one resolution, so a view with another dpi needs another painter.
// Detail lines share the caption font and its cache.
WallPainter::WallPainter(int logicalDpiY)
    : m_numbers(WallFont(kNumberPoints, logicalDpiY, true)),
      m_captions(WallFont(kCaptionPoints, logicalDpiY, false)),
      m_labels(WallFont(kPicturePoints, logicalDpiY, true))
{}

const QStaticText& WallPainter::TextCache::Get(const QString& text)
{
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        if (m_texts.size() >= kCachedTexts) {
            // Clearing everything bounds the memory without tracking use. It also invalidates
            // references returned earlier, so a result must be used before the next call.
            m_texts.clear();
        }
        QStaticText laidOut(text);
        // Keeps a name containing angle brackets from being interpreted as rich text.
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), m_font);
        found = m_texts.insert(text, laidOut);
    }
    return *found;
}

const QString& WallPainter::TextCache::Fitted(const QString& text, int width)
{
    // The width is part of the key because the same caption is shortened differently in windows of
    // different widths.
    const std::pair<QString, int> key(text, width);
    auto found = m_fitted.find(key);
    if (found == m_fitted.end()) {
        if (m_fitted.size() >= kCachedTexts) {
            m_fitted.clear();
        }
        found = m_fitted.insert(key, FitCaption(text, QFontMetrics(m_font), width));
    }
    return *found;
}

// A text drawn from its top-left corner, inside the clip the caller set.
void WallPainter::DrawText(QPainter& painter, TextCache& cache, const DrawnText& text)
{
    painter.setPen(ToQColor(text.colour));
    painter.drawStaticText(text.at, cache.Get(text.text));
}

void WallPainter::Paint(QPainter& painter, QSize viewSize, const WallDrawing* drawing,
                        const QImage* previewFrame, OsdPictureCache* pictures,
                        const QRect& dirty) const
{
    const QRect view(QPoint(0, 0), viewSize);
    // An invalid dirty rectangle, such as a default QRect, means the whole view.
    const QRect region = dirty.isValid() ? dirty & view : view;
    painter.fillRect(region, ToQColor(WallColours::kBackground));
    if (drawing == nullptr) {
        return;
    }
    // The image can start at negative coordinates when scrolled; only its part inside the view
    // counts, and the frames are drawn around that part.
    const QRect visible = QRect(drawing->blitAt, drawing->imageSize) & view;
    if (visible.isEmpty()) {
        return;
    }
    painter.save();
    painter.setClipRect(region);
    const QRect shown = visible & region;
    // The image is skipped when the dirty region touches only background or frames. This also
    // leaves the picture cache's pass open, so no picture is dropped for not being requested.
    if (!shown.isEmpty()) {
        painter.save();
        painter.setClipRect(shown);
        painter.translate(drawing->blitAt);
        // The painter is now shifted to the image's corner, so the clip area has to be shifted
        // back: with blitAt.x at -30, view column 0 is image column 30.
        PaintWallImage(painter, *drawing, shown.translated(-drawing->blitAt), previewFrame,
                       pictures);
        painter.restore();
    }
    // Comes after the inner restore, since the frames lie outside the image clip and are measured
    // in view coordinates.
    PaintFrames(painter, visible);
    painter.restore();
}

void WallPainter::PaintWallImage(QPainter& painter, const WallDrawing& drawing, const QRect& shown,
                                 const QImage* previewFrame, OsdPictureCache* pictures) const
{
    const QColor gridColour = ToQColor(drawing.gridColour);

    QPen solid(gridColour, drawing.gridPenWidth);
    QPen dotted(gridColour, drawing.gridPenWidth, Qt::DotLine);
    for (const GridLine& line : drawing.gridLines) {
        painter.setPen(line.dotted ? dotted : solid);
        painter.drawLine(line.line);
    }

    // Static texts are drawn with the painter's font, so it must be the font their cache prepared
    // them with; otherwise Qt lays them out again.
    painter.setFont(m_numbers.Font());
    for (const DrawnText& number : drawing.cellNumbers) {
        // The number sits 2 right of and 1 below its cell's corner; taking these off again starts
        // the clip exactly at the corner.
        painter.setClipRect(ClipOf(number, number.at.x() - 2, number.at.y() - 1) & shown);
        DrawText(painter, m_numbers, number);
    }

    painter.setFont(m_captions.Font());
    // Pictures are copied pixel for pixel only where the painter's pixels are the drawing's own.
    const bool pictured = painter.device()->devicePixelRatio() == 1 &&
                          painter.transform().type() <= QTransform::TxTranslate;
    std::size_t place = 0;
    for (const DrawnWindow& window : drawing.windows) {
        // Counted before the visibility test, so a window keeps its place in the picture cache
        // when windows before it are skipped.
        const std::size_t at = place++;
        const IntRect& f = window.frame;
        const QRect area(f.left, f.top, f.Width(), f.Height());
        if (!area.adjusted(0, 0, 1, 1).intersects(shown)) {
            continue;
        }
        const QImage* picture = pictured ? WindowPicture(at, window, drawing.gridColour) : nullptr;
        // Needed for each window: the clip is still that of the last cell number at the start, and
        // cached pictures are drawn without setting one.
        painter.setClipRect(shown);
        if (picture != nullptr) {
            painter.drawImage(area.topLeft(), *picture);
        } else {
            PaintWindow(painter, window, gridColour, shown, previewFrame);
        }
    }
    m_windowPictures.Trim(drawing.windows.size());

    painter.setClipRect(shown);
    painter.setFont(m_labels.Font());
    for (const DrawnPicture& picture : drawing.pictures) {
        // Pictures outside the shown area are requested as well. Skipping them would make EndPass
        // forget them, and their files would be read again at the next scroll.
        PaintPicture(painter, picture, pictures);
        // Starts at the picture's corner but ends at the label's own limits, so a label can be
        // wider than its picture.
        painter.setClipRect(ClipOf(picture.label, picture.target.left(), picture.target.top()) &
                            shown);
        DrawText(painter, m_labels, picture.label);
        painter.setClipRect(shown);
    }
    if (pictures != nullptr) {
        pictures->EndPass();
    }
}

const QImage* WallPainter::WindowPicture(std::size_t place, const DrawnWindow& window,
                                         ColorRef outline) const
{
    if (!WindowPictures::Cacheable(window)) {
        // Null tells the caller to paint the window directly.
        return nullptr;
    }
    if (const QImage* kept = m_windowPictures.Find(place, window, outline)) {
        return kept;
    }
    const IntRect& f = window.frame;
    const QRect area(f.left, f.top, f.Width(), f.Height());
    // The new image's pixels are uninitialised. That does no harm because PaintWindow first fills
    // the whole area.
    QImage picture(area.size(), QImage::Format_RGB32);
    QPainter p(&picture);
    // Moves the window's corner to the picture's corner, so PaintWindow can use the same image
    // coordinates in both cases.
    p.translate(-area.topLeft());
    p.setClipRect(area);
    p.setFont(m_captions.Font());
    // No preview frame is passed, so a live thumbnail would be missing from a kept picture.
    PaintWindow(p, window, ToQColor(outline), area, nullptr);
    p.end();
    return m_windowPictures.Keep(place, window, outline, std::move(picture));
}

void WallPainter::PaintWindow(QPainter& painter, const DrawnWindow& window, const QColor& outline,
                              const QRect& bounds, const QImage* previewFrame) const
{
    const IntRect& f = window.frame;
    const QRect area(f.left, f.top, f.Width(), f.Height());
    // The order builds up layers: brush, outline, thumbnail, title bar, tint, texts, buttons. The
    // thumbnail's target starts one pixel inside the frame and would cover the title bar if
    // painted after it.
    painter.fillRect(area, ToQColor(WallColours::kWindowBrush));
    // The outline, inside the window's rectangle.
    painter.fillRect(QRect(f.left, f.top, f.Width(), kOutlineWidth), outline);
    // Bottom and right are exclusive: a bottom of 100 puts the 2-pixel line on rows 98 and 99.
    painter.fillRect(QRect(f.left, f.bottom - kOutlineWidth, f.Width(), kOutlineWidth), outline);
    painter.fillRect(QRect(f.left, f.top, kOutlineWidth, f.Height()), outline);
    painter.fillRect(QRect(f.right - kOutlineWidth, f.top, kOutlineWidth, f.Height()), outline);
    if (window.previewSource && previewFrame != nullptr && !previewFrame->isNull()) {
        painter.drawImage(window.previewTarget, *previewFrame, *window.previewSource);
    }
    if (window.titleBar.isValid()) {
        painter.fillRect(window.titleBar, ToQColor(window.titleColour));
    }
    if (window.body && window.body->isValid()) {
        painter.fillRect(*window.body, ToQColor(window.tint));
    }
    painter.setClipRect(ClipOf(window.caption, f.left, f.top) & bounds);
    DrawnText caption = window.caption;
    // The room runs from the caption's start to its clip: a start of 2 and a clip of 129 leave 127
    // pixels. Only the local copy is shortened; the drawing keeps the full text.
    caption.text = m_captions.Fitted(caption.text, caption.clipRight - caption.at.x());
    DrawText(painter, m_captions, caption);
    for (const DrawnText& line : window.details) {
        // Their own clip: the caption's ends before the caption buttons.
        painter.setClipRect(ClipOf(line, f.left, f.top) & bounds);
        DrawText(painter, m_captions, line);
    }
    // The buttons lie beyond the caption's clip, so the clip goes back to the full bounds first.
    painter.setClipRect(bounds);
    const auto& icons = CaptionIcons();
    for (std::size_t i = 0; i < window.icons.size() && i < icons.size(); ++i) {
        painter.drawImage(window.icons[i], icons[i]);
    }
}

void WallPainter::PaintFrames(QPainter& painter, const QRect& visible)
{
    // Without this a brush left on the painter would fill the rectangles and hide the image.
    painter.setBrush(Qt::NoBrush);
    int distance = 1;
    for (const int grey : WallColours::kFrameGreys) {
        painter.setPen(QPen(QColor(grey, grey, grey), 1));
        // drawRect reaches one pixel past the size at the right and bottom, so those sides grow by
        // one less. Frame 1 then lies directly outside the image on all four sides, and frame 8
        // lies 8 pixels out.
        painter.drawRect(visible.adjusted(-distance, -distance, distance - 1, distance - 1));
        ++distance;
    }
}

// Converts three ints per pixel, stored row by row without padding, into an image. The caller must
// supply width x height x 3 values; a null pointer or an empty size gives a null image.
QImage WarpGridImage(const int* pixels, int width, int height)
{
    if (pixels == nullptr || width < 1 || height < 1) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Computed in size_t, so a large grid does not overflow int.
        const int* source = pixels + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            // The source order is blue, green, red: 255, 0, 0 becomes blue. Only the low 8 bits
            // count, so 256 turns into 0.
            line[x] =
                qRgb(source[3 * x + 2] & 0xFF, source[3 * x + 1] & 0xFF, source[3 * x] & 0xFF);
        }
    }
    return image;
}

void PaintWarpGrid(QPainter& painter, QSize viewSize, const QImage& grid)
{
    painter.fillRect(QRect(QPoint(0, 0), viewSize), ToQColor(WallColours::kBackground));
    // A null grid leaves just the background, which clears an earlier one.
    if (!grid.isNull()) {
        painter.drawImage(kWarpGridOrigin, grid);
    }
}
