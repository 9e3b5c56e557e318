#include "sources/dialogs/ScreenEdgePicture.h"

#include "shell/dialogs/PicturePalette.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace ScreenEdgePicture {
namespace {

using namespace PicturePalette;

constexpr QSize kSize(260, 170);
// The screen's glass inside the bezel, and the picture on it as the input places it.
constexpr QRectF kGlass(34, 22, 192, 108);
constexpr qreal kPictureInset = 12;

// A straight arrow with an open head, as the icon set draws them.
void Arrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.setPen(Outline(2.2, kBlue));
    painter.drawLine(from, to);
    const QLineF shaft(to, from);
    const qreal angle = std::atan2(-shaft.dy(), shaft.dx());
    constexpr qreal kHead = 6.0;
    constexpr qreal kSpread = 0.6;
    for (const qreal side : {kSpread, -kSpread}) {
        painter.drawLine(
            to, to + QPointF(std::cos(angle + side) * kHead, -std::sin(angle + side) * kHead));
    }
}

// What the input shows: a sky, a sun and two hills, so that a shifted edge is easy to see.
void Scene(QPainter& painter, const QRectF& area)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaleBlue.lighter(104));
    painter.drawRect(area);
    painter.setBrush(kYellow);
    painter.drawEllipse(
        QPointF(area.left() + area.width() * 0.75, area.top() + area.height() * 0.3),
        area.height() * 0.13, area.height() * 0.13);
    QPainterPath hills(QPointF(area.left(), area.bottom()));
    hills.lineTo(area.left(), area.top() + area.height() * 0.7);
    hills.quadTo(area.left() + area.width() * 0.3, area.top() + area.height() * 0.35,
                 area.left() + area.width() * 0.55, area.top() + area.height() * 0.72);
    hills.quadTo(area.left() + area.width() * 0.8, area.top() + area.height() * 0.5, area.right(),
                 area.top() + area.height() * 0.68);
    hills.lineTo(area.right(), area.bottom());
    hills.closeSubpath();
    painter.setBrush(kPaleGreen);
    painter.drawPath(hills);
    painter.setPen(Outline(1.2, kGreen));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hills);
}

} // namespace

QPixmap Draw()
{
    QPixmap picture = Blank(kSize);
    QPainter painter(&picture);
    Smooth(painter);

    // Bezel and stand.
    const QRectF bezel = kGlass.adjusted(-8, -8, 8, 8);
    painter.setPen(Outline(1.5));
    painter.setBrush(kDark);
    painter.drawRoundedRect(bezel, 5, 5);
    const qreal middle = bezel.center().x();
    painter.setBrush(kPaleGrey);
    painter.drawRect(QRectF(middle - 6, bezel.bottom(), 12, 12));
    painter.drawRoundedRect(QRectF(middle - 36, bezel.bottom() + 12, 72, 6), 2, 2);

    // The glass, then the picture a little inside it: the edges the dialog corrects.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPaleGrey);
    painter.drawRect(kGlass);
    const QRectF shown =
        kGlass.adjusted(kPictureInset, kPictureInset * 0.7, -kPictureInset, -kPictureInset * 0.7);
    Scene(painter, shown);
    QPen dashed = Outline(1.2, kInk);
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shown);

    // One arrow pair per edge, from the picture's edge out to the glass's and beyond the bezel.
    const QPointF centre = kGlass.center();
    const std::array<std::pair<QPointF, QPointF>, 4> edges = {{
        {QPointF(shown.left(), centre.y()), QPointF(bezel.left() - 22, centre.y())},
        {QPointF(centre.x(), shown.top()), QPointF(centre.x(), bezel.top() - 12)},
        {QPointF(shown.right(), centre.y()), QPointF(bezel.right() + 22, centre.y())},
        {QPointF(centre.x(), shown.bottom()), QPointF(centre.x(), bezel.bottom() + 2)},
    }};
    for (const auto& [inner, outer] : edges) {
        const QPointF towards = (outer - inner) / QLineF(inner, outer).length();
        Arrow(painter, inner + towards * 14, outer);
        Arrow(painter, inner + towards * 14, inner + towards * 2);
    }
    return picture;
}

} // namespace ScreenEdgePicture
