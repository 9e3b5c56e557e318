#pragma once

#include "wall/paint/WallDrawing.h"

#include <QImage>

#include <cstddef>
#include <vector>

// The pictures of a drawing's windows as they were last painted, by their place in the drawing's
// list, so that a repaint copies the pixels of a window whose look did not change instead of
// laying out and drawing its texts again. A window's look is everything it draws relative to its
// top-left corner and the outline's colour: a window that only moved keeps its picture, and any
// change of text, size, colours or places (a new zoom moves them all) makes a new one. The
// pictures together hold at most kPixels pixels; windows past that are painted directly.
class WindowPictures
{
public:
    static constexpr qsizetype kPixels = 8 * 1024 * 1024;

    // Whether a window may be painted from a picture: all it draws lies inside its rectangle
    // (which it covers opaquely) and it shows no live thumbnail.
    static bool Cacheable(const DrawnWindow& window);

    // The picture of the window at place, when one was made for the same look.
    const QImage* Find(std::size_t place, const DrawnWindow& window, ColorRef outline) const;
    // Keeps picture for the window at place, when the budget has room for it; the picture to
    // paint from, or null.
    const QImage* Keep(std::size_t place, const DrawnWindow& window, ColorRef outline,
                       QImage picture);
    // Forgets the pictures of places from count on.
    void Trim(std::size_t count);

private:
    struct Entry
    {
        DrawnWindow look; // moved to (0, 0)
        ColorRef outline = 0;
        QImage picture;
    };

    std::vector<Entry> m_entries;
    qsizetype m_pixels = 0;
};
