/*
 * Draws text lines onto a white picture in memory and writes it out as a bitmap. Reset has to come
 * first, since drawing and saving do nothing on a null surface; the font and colour are read at
 * drawing time, so they must be set before DrawLines.
 */
#include "osd/CBmpDat.h"

#include "BmpFile.h"
#include "osd/BitmapImage.h"
#include "osd/CanvasFont.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr ColorRef kRed = MakeColorRef(255, 0, 0);

} // namespace

CBmpDat::CBmpDat() : m_textColour(kRed)
{}

CBmpDat::~CBmpDat() = default;

void CBmpDat::Reset(int width, int height)
{
    m_width = std::clamp(width, 1, kMaxWidth);
    m_height = std::clamp(height, 1, kMaxHeight);
    m_surface = QImage(m_width, m_height, QImage::Format_RGB888);
    m_surface.fill(Qt::white);
}

void CBmpDat::SetFont(const LogFont& font)
{
    m_font = CanvasFont(font);
}

QSize CBmpDat::MeasureText(const QString& text) const
{
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void CBmpDat::DrawLines(const QStringList& lines, int count, int x, int y, int step)
{
    if (m_surface.isNull()) {
        return;
    }
    QPainter painter(&m_surface);
    painter.setFont(m_font);
    painter.setPen(CanvasColour(m_textColour));
    // drawText places the baseline, so the ascent is added to make y the top of the line.
    const int ascent = QFontMetrics(m_font).ascent();
    // A negative count draws nothing, and one beyond the list stops at its end.
    const int drawn = std::min<qsizetype>(std::max(count, 0), lines.size());
    for (int i = 0; i < drawn; ++i) {
        painter.drawText(x, y + i * step + ascent, lines[i]);
    }
}

bool CBmpDat::SaveBmp(const QString& path) const
{
    if (m_surface.isNull()) {
        return false;
    }
    return BmpFile::Write(path, ToBitmapImage(m_surface));
}
