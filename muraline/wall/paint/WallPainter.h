#pragma once

#include "wall/paint/WindowPictures.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStaticText>

class OsdPictureCache;
class QFontMetrics;
class QPainter;
struct DrawnText;
struct DrawnWindow;
struct WallDrawing;

// Paints a computed wall drawing in logical pixels: the grey view, the wall image with its grid,
// cell numbers, windows and pictures, and the eight grey frames around the part of the wall image
// the view shows. The fonts take their pixel sizes from the points of the drawing and the view's
// vertical dots per inch. Texts are laid out once and kept while they are drawn: a repaint lays out
// only the texts that changed. A window is painted once into a picture of its own and copied from
// it while its look stays the same (WindowPictures).
// The caption as it fits into width pixels of the metrics' font: whole when it fits, else cut
// short with an ellipsis (empty when not even that fits).
QString FitCaption(const QString& caption, const QFontMetrics& metrics, int width);

class WallPainter
{
public:
    explicit WallPainter(int logicalDpiY = 96);

    // Paints the view of size viewSize: without a drawing only the grey background. previewFrame
    // is the monitor frame the live thumbnails are cut from (may be null); pictures gives the
    // OSD pictures (may be null: they are drawn as placeholders). A valid dirty rectangle paints
    // only that part of the view (the rest of the target is left as it was), and windows outside
    // it are skipped: a drag repaints the dragged window's old and new places.
    void Paint(QPainter& painter, QSize viewSize, const WallDrawing* drawing,
               const QImage* previewFrame, OsdPictureCache* pictures,
               const QRect& dirty = QRect()) const;

    // The eight one-pixel frames around the visible rectangle, the innermost one pixel outside.
    static void PaintFrames(QPainter& painter, const QRect& visible);

private:
    // The laid-out texts of one font, by their text.
    class TextCache
    {
    public:
        explicit TextCache(QFont font) : m_font(std::move(font)) {}
        const QFont& Font() const { return m_font; }
        const QStaticText& Get(const QString& text);
        // FitCaption of text into width pixels of the font, measured once.
        const QString& Fitted(const QString& text, int width);

    private:
        QFont m_font;
        QHash<QString, QStaticText> m_texts;
        QHash<std::pair<QString, int>, QString> m_fitted;
    };

    static void DrawText(QPainter& painter, TextCache& cache, const DrawnText& text);

    // shown: the part of the wall image inside the view, in wall-image pixels.
    void PaintWallImage(QPainter& painter, const WallDrawing& drawing, const QRect& shown,
                        const QImage* previewFrame, OsdPictureCache* pictures) const;

    // Draws the window within bounds (which the caller's clip must not exceed).
    void PaintWindow(QPainter& painter, const DrawnWindow& window, const QColor& outline,
                     const QRect& bounds, const QImage* previewFrame) const;
    // The window's picture, made anew when its look changed; null when it is painted directly.
    const QImage* WindowPicture(std::size_t place, const DrawnWindow& window,
                                ColorRef outline) const;

    mutable TextCache m_numbers;
    mutable TextCache m_captions;
    mutable TextCache m_labels;
    mutable WindowPictures m_windowPictures;
};

// The edge-blending kind's view: the warp grid's preview of the current channel (three ints per
// pixel: blue, green, red; rows top to bottom) at (10, 30) on the grey background.
QImage WarpGridImage(const int* pixels, int width, int height);
void PaintWarpGrid(QPainter& painter, QSize viewSize, const QImage& grid);
