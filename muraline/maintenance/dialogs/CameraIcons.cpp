#include "maintenance/dialogs/CameraIcons.h"

#include "shell/dialogs/PicturePalette.h"

#include <QPainter>
#include <QPainterPath>

namespace CameraIcons {
namespace {

using namespace PicturePalette;

// A dome-less box camera on a wall arm, on the 16-pixel grid.
QPixmap Draw(bool selected)
{
    QPixmap picture = Blank(QSize(kSize, kSize));
    QPainter painter(&picture);
    Smooth(painter);
    const QColor body = selected ? kBlue : kPaleBlue;
    const QColor lens = selected ? Qt::white : kInk;
    painter.setPen(Outline(1.2));
    // The arm and its wall plate.
    painter.drawLine(QPointF(4.5, 9), QPointF(4.5, 13.5));
    painter.drawLine(QPointF(2.5, 13.5), QPointF(8, 13.5));
    // The body, slanted down towards the lens.
    QPainterPath box(QPointF(1.5, 3.5));
    box.lineTo(11, 3.5);
    box.lineTo(11, 9);
    box.lineTo(1.5, 9);
    box.closeSubpath();
    painter.setBrush(body);
    painter.drawPath(box);
    // The lens hood.
    QPainterPath hood(QPointF(11, 4.5));
    hood.lineTo(14.5, 3);
    hood.lineTo(14.5, 9.5);
    hood.lineTo(11, 8);
    hood.closeSubpath();
    painter.setBrush(selected ? kInk : kPaleGrey);
    painter.drawPath(hood);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lens);
    painter.drawEllipse(QPointF(13, 6.25), 1.2, 1.2);
    // The recording lamp.
    painter.setBrush(kGreen);
    painter.drawEllipse(QPointF(3.6, 5.6), 1, 1);
    return picture;
}

} // namespace

QIcon Camera()
{
    QIcon icon;
    icon.addPixmap(Draw(false), QIcon::Normal);
    icon.addPixmap(Draw(true), QIcon::Selected);
    return icon;
}

} // namespace CameraIcons
