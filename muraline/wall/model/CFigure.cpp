/*
 * Draws a figure's outline and answers the mouse hit tests, both from the canvas rectangle that
 * GetRect gives at the time of the call. The tests are built from two helpers: Near for closeness
 * to an edge line and Within for lying between two edges. Zones share points, since both helpers
 * include their limits, so one point can satisfy several tests and the caller's order of asking
 * decides which grip it gets.
 */
#include "wall/model/CFigure.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace {

// Both limits count: with the edge at 100 and a reach of 5, coordinates 95 to 105 match.
bool Near(int edge, int coordinate, int reach)
{
    return coordinate - reach <= edge && edge <= coordinate + reach;
}

// Inside the span by at least the reach on both sides.
bool Within(int low, int high, int coordinate, int reach)
{
    // A span shorter than twice the reach matches nothing: from 0 to 8 with reach 5, the
    // coordinate would have to be at least 5 and at most 3. Such a small figure has no move zone,
    // but its corners still answer.
    return low <= coordinate - reach && coordinate + reach <= high;
}

constexpr int kEdgeReach = 5;
// Past the edge zones' ends, so that no point beside a corner belongs to no grip, and wide enough
// for a mouse to find (a 13-pixel square).
constexpr int kCornerReach = 6;

} // namespace

void CFigure::Draw(QPainter& painter) const
{
    const ColorRef colour = GetColor();
    const IntRect rect = GetRect();
    // The painter belongs to the caller, so its pen and brush are put back at the end.
    painter.save();
    // Red sits in the lowest byte, then green, then blue: 0x0000FF is pure red.
    painter.setPen(QPen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.left, rect.top, rect.Width(), rect.Height());
    painter.restore();
}

bool CFigure::HitTest(QPoint point) const
{
    const IntRect r = GetRect();
    return r.left <= point.x() && point.x() <= r.right && r.top <= point.y() &&
           point.y() <= r.bottom;
}

bool CFigure::HitInside(QPoint point) const
{
    const IntRect r = GetRect();
    return Within(r.left, r.right, point.x(), kEdgeReach) &&
           Within(r.top, r.bottom, point.y(), kEdgeReach);
}

bool CFigure::HitLeftEdge(QPoint point) const
{
    const IntRect r = GetRect();
    return Near(r.left, point.x(), kEdgeReach) && Within(r.top, r.bottom, point.y(), kEdgeReach);
}

bool CFigure::HitRightEdge(QPoint point) const
{
    const IntRect r = GetRect();
    return Near(r.right, point.x(), kEdgeReach) && Within(r.top, r.bottom, point.y(), kEdgeReach);
}

bool CFigure::HitBottomEdge(QPoint point) const
{
    const IntRect r = GetRect();
    return Near(r.bottom, point.y(), kEdgeReach) && Within(r.left, r.right, point.x(), kEdgeReach);
}

bool CFigure::HitTopEdge(QPoint point) const
{
    const IntRect r = GetRect();
    return Near(r.top, point.y(), kEdgeReach) && Within(r.left, r.right, point.x(), kEdgeReach);
}

bool CFigure::HitBottomRight(QPoint point) const
{
    const IntRect r = GetRect();
    // A square centred on the corner, so it also takes points outside the figure, where HitTest is
    // false: a corner at (200, 100) answers from (194, 94) to (206, 106).
    return Near(r.right, point.x(), kCornerReach) && Near(r.bottom, point.y(), kCornerReach);
}

bool CFigure::HitBottomLeft(QPoint point) const
{
    const IntRect r = GetRect();
    return Near(r.left, point.x(), kCornerReach) && Near(r.bottom, point.y(), kCornerReach);
}

bool CFigure::HitTopRight(QPoint point) const
{
    const IntRect r = GetRect();
    return Near(r.right, point.x(), kCornerReach) && Near(r.top, point.y(), kCornerReach);
}

bool CFigure::HitTopLeft(QPoint point) const
{
    const IntRect r = GetRect();
    return Near(r.left, point.x(), kCornerReach) && Near(r.top, point.y(), kCornerReach);
}

QPoint CFigure::GetCenter() const
{
    const IntRect r = GetRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
