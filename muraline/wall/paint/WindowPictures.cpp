/*
 * Keeps painted window pictures by place, each with the look and outline it was painted for. Looks
 * are compared with the window moved to (0, 0), so a window that was only dragged still finds its
 * picture. The running pixel total has to follow each picture that is added, replaced or dropped,
 * because it decides whether another one may be kept.
 */
#include "wall/paint/WindowPictures.h"

namespace {

constexpr int kIconSize = 16;

QRect Area(const DrawnWindow& window)
{
    const IntRect& f = window.frame;
    return QRect(f.left, f.top, f.Width(), f.Height());
}

QRect ClipOf(const DrawnText& text, const QRect& area)
{
    // The clip edges are exclusive while QRect's corner is inclusive: a clipRight of 100 makes 99
    // the last column.
    return QRect(area.topLeft(), QPoint(text.clipRight - 1, text.clipBottom - 1));
}

DrawnText Moved(DrawnText text, QPoint by)
{
    text.at += by;
    text.clipRight += by.x();
    text.clipBottom += by.y();
    return text;
}

// The window's look: the window moved to (0, 0).
DrawnWindow Look(const DrawnWindow& window)
{
    const QPoint by(-window.frame.left, -window.frame.top);
    // Whatever is placed in view coordinates has to be shifted, or a dragged window would never
    // match. Frames at (100, 50) and (300, 80) with the same content give equal looks.
    DrawnWindow look = window;
    look.frame = {0, 0, window.frame.Width(), window.frame.Height()};
    look.titleBar.translate(by);
    look.caption = Moved(window.caption, by);
    if (look.body) {
        look.body->translate(by);
    }
    for (DrawnText& line : look.details) {
        line = Moved(line, by);
    }
    for (QPoint& icon : look.icons) {
        icon += by;
    }
    look.previewTarget.translate(by);
    return look;
}

} // namespace

bool WindowPictures::Cacheable(const DrawnWindow& window)
{
    const QRect area = Area(window);
    // Find compares no preview frame, so a kept picture could not tell when the thumbnail's
    // content changed.
    if (area.isEmpty() || window.previewSource) {
        return false;
    }
    const auto inside = [&area](const QRect& part) {
        // A part without a valid rectangle covers no pixels and cannot stick out. Anything that
        // does stick out would be cut off by a picture of the frame's size.
        return !part.isValid() || area.contains(part);
    };
    bool drawnInside = inside(window.titleBar) && (!window.body || inside(*window.body)) &&
                       inside(ClipOf(window.caption, area));
    for (const DrawnText& line : window.details) {
        drawnInside = drawnInside && inside(ClipOf(line, area));
    }
    for (const QPoint& icon : window.icons) {
        drawnInside = drawnInside && inside(QRect(icon, QSize(kIconSize, kIconSize)));
    }
    return drawnInside;
}

const QImage* WindowPictures::Find(std::size_t place, const DrawnWindow& window,
                                   ColorRef outline) const
{
    if (place >= m_entries.size()) {
        return nullptr;
    }
    const Entry& entry = m_entries[place];
    if (entry.picture.isNull() || entry.outline != outline ||
        entry.picture.size() != Area(window).size() || !(entry.look == Look(window))) {
        return nullptr;
    }
    return &entry.picture;
}

const QImage* WindowPictures::Keep(std::size_t place, const DrawnWindow& window, ColorRef outline,
                                   QImage picture)
{
    if (place >= m_entries.size()) {
        m_entries.resize(place + 1);
    }
    Entry& entry = m_entries[place];
    // The old picture leaves the total before the limit is checked, so a replacement competes only
    // with the other places. An empty entry counts 0.
    m_pixels -= qsizetype(entry.picture.width()) * entry.picture.height();
    entry = {};
    const qsizetype pixels = qsizetype(picture.width()) * picture.height();
    // Over the limit the place stays empty and the picture passed in is dropped.
    if (m_pixels + pixels > kPixels) {
        return nullptr;
    }
    m_pixels += pixels;
    entry = {Look(window), outline, std::move(picture)};
    // Points into the entry, so it holds only until a later Keep or Trim changes the entries.
    return &entry.picture;
}

void WindowPictures::Trim(std::size_t count)
{
    // The pixels are subtracted while the pictures still exist; the resize below discards them.
    for (std::size_t place = count; place < m_entries.size(); ++place) {
        m_pixels -= qsizetype(m_entries[place].picture.width()) * m_entries[place].picture.height();
    }
    if (count < m_entries.size()) {
        m_entries.resize(count);
    }
}
