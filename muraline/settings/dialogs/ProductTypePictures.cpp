/*
 * Paints the processor's front in two variants. Draw first paints the parts both share, then lays
 * the plate over them, with the emblem or with an empty dashed field. Positions on the front are
 * taken from kFront, and later shapes cover earlier ones, so the order of the drawing calls
 * matters.
 */
#include "settings/dialogs/ProductTypePictures.h"

#include "shell/dialogs/PicturePalette.h"

#include <QPainter>

namespace ProductTypePictures {
namespace {

using namespace PicturePalette;

constexpr QSize kSize(180, 96);
// The front spans x 8 to 172 and the mounting ears add 6 on each side, so the drawing runs from 2
// to 178 within the width of 180.
constexpr QRectF kFront(8, 26, 164, 44);

// The emblem: a small video wall of four screens on a blue tile.
void Emblem(QPainter& painter, const QRectF& tile)
{
    painter.setPen(Outline(1.2, Qt::white));
    painter.setBrush(kBlue);
    painter.drawRoundedRect(tile, 4, 4);
    const QRectF wall = tile.adjusted(6, 6, -6, -6);
    const qreal gap = 2;
    // Two screens and one gap fill the wall. Draw passes a tile 32 wide, which leaves a wall of 20
    // and screens of 9, the second starting 11 from the left.
    const qreal w = (wall.width() - gap) / 2;
    const qreal h = (wall.height() - gap) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            painter.drawRect(
                QRectF(wall.left() + column * (w + gap), wall.top() + row * (h + gap), w, h));
        }
    }
}

} // namespace

QPixmap Draw(bool maker)
{
    QPixmap picture = Blank(kSize);
    QPainter painter(&picture);
    Smooth(painter);

    // The 19-inch front with its mounting ears, power lamp and a row of input sockets.
    painter.setPen(Outline(1.5));
    painter.setBrush(kPaleGrey);
    painter.drawRoundedRect(kFront, 3, 3);
    painter.setBrush(kGrey);
    painter.drawRect(QRectF(kFront.left() - 6, kFront.top() + 4, 6, kFront.height() - 8));
    painter.drawRect(QRectF(kFront.right(), kFront.top() + 4, 6, kFront.height() - 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGreen);
    painter.drawEllipse(QPointF(kFront.right() - 12, kFront.top() + 12), 3, 3);
    painter.setPen(Outline(1.2));
    painter.setBrush(kDark);
    // Sockets are 9 wide at a pitch of 13: the six run from x 82 to 156, clear of the plate, which
    // ends at 72.
    for (int socket = 0; socket < 6; ++socket) {
        painter.drawRoundedRect(
            QRectF(kFront.left() + 74 + socket * 13, kFront.bottom() - 15, 9, 8), 1.5, 1.5);
    }

    // The plate at the left: the emblem, or a blank field for the model name.
    const QRectF plate(kFront.left() + 8, kFront.top() + 6, 56, kFront.height() - 12);
    if (maker) {
        // The plate's height serves as both sides, making the emblem a square of 32; the two lines
        // beside it start 5 further right, at x 53.
        Emblem(painter, QRectF(plate.left(), plate.top(), plate.height(), plate.height()));
        painter.setPen(Outline(2, kBlue));
        const qreal x = plate.left() + plate.height() + 5;
        painter.drawLine(QPointF(x, plate.top() + 9), QPointF(plate.right(), plate.top() + 9));
        painter.setPen(Outline(1.5, kGrey));
        painter.drawLine(QPointF(x, plate.top() + 18),
                         QPointF(plate.right() - 6, plate.top() + 18));
    } else {
        QPen dashed = Outline(1.2, kGrey);
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(plate, 2, 2);
    }
    return picture;
}

} // namespace ProductTypePictures
