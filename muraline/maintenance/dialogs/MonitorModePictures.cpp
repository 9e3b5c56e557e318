/*
 * Draws the small pictures of the monitor modes with QPainter rather than loading bitmaps. Draw
 * lets BitmapOf decide whether a mode has a picture, paints a monitor common to all of them, and
 * fills its screen with Inputs, Wall or both. Both helpers scale to the area they are given, so
 * the same code serves a full screen and half of one.
 */
#include "maintenance/dialogs/MonitorModePictures.h"

#include "shell/dialogs/PicturePalette.h"

#include <QPainter>

#include <array>

namespace MonitorModePictures {
namespace {

using namespace PicturePalette;

// Indexed by mode, and its size is the range check of BitmapOf; a further entry would also need
// its own case in Draw, or it would show the inputs.
constexpr std::array<int, 3> kBitmaps = {555, 554, 553};
constexpr QSize kSize(96, 68);
// The monitor's feet reach 9 below this rectangle, to 60 of the picture's 68 pixels in height.
constexpr QRectF kGlass(8, 5, 80, 46);

// Four input signals as tiles, each in the colour of its source.
void Inputs(QPainter& painter, const QRectF& area)
{
    static const std::array<QColor, 4> kSignals = {kBlue, kGreen, kOrange, kRed};
    const qreal gap = 2;
    // Two tiles and one gap fill each direction: an area of 72 by 38 gives tiles of 35 by 18.
    const qreal w = (area.width() - gap) / 2;
    const qreal h = (area.height() - gap) / 2;
    painter.setPen(Qt::NoPen);
    for (std::size_t tile = 0; tile < kSignals.size(); ++tile) {
        const qreal x = area.left() + qreal(tile % 2) * (w + gap);
        const qreal y = area.top() + qreal(tile / 2) * (h + gap);
        painter.setBrush(kSignals[tile]);
        painter.drawRect(QRectF(x, y, w, h));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x + w / 2, y + h / 2), h / 5, h / 5);
    }
}

// The wall: a grid of screens with two windows laid over them.
void Wall(QPainter& painter, const QRectF& area, int columns, int rows)
{
    painter.setPen(Outline(1, kInk));
    painter.setBrush(kPaleBlue);
    painter.drawRect(area);
    // Starts at 1 because the outer edges are already drawn: three columns on a width of 72 need
    // lines at 24 and 48 only.
    for (int column = 1; column < columns; ++column) {
        const qreal x = area.left() + area.width() * column / columns;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int row = 1; row < rows; ++row) {
        const qreal y = area.top() + area.height() * row / rows;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(Outline(1, Qt::white));
    painter.setBrush(kBlue);
    // The two windows overlap between 45 and 60 percent of the width, so the green one, drawn
    // second, lies on top.
    painter.drawRect(QRectF(area.left() + area.width() * 0.1, area.top() + area.height() * 0.15,
                            area.width() * 0.5, area.height() * 0.55));
    painter.setBrush(kGreen);
    painter.drawRect(QRectF(area.left() + area.width() * 0.45, area.top() + area.height() * 0.4,
                            area.width() * 0.45, area.height() * 0.5));
}

} // namespace

int BitmapOf(int mode)
{
    return mode >= 0 && mode < int(kBitmaps.size()) ? kBitmaps[std::size_t(mode)] : 0;
}

QPixmap Draw(int mode)
{
    // Turns away every mode without a picture, which leaves mode 2 alone for the default branch
    // below.
    if (BitmapOf(mode) == 0) {
        return {};
    }
    QPixmap picture = Blank(kSize);
    QPainter painter(&picture);
    Smooth(painter);

    // The monitor, as the icon set draws it: a framed screen on a two-legged stand.
    const qreal middle = kGlass.center().x();
    painter.setPen(Outline(1.5));
    painter.drawLine(QPointF(middle - 5, kGlass.bottom()),
                     QPointF(middle - 7, kGlass.bottom() + 9));
    painter.drawLine(QPointF(middle + 5, kGlass.bottom()),
                     QPointF(middle + 7, kGlass.bottom() + 9));
    painter.drawLine(QPointF(middle - 18, kGlass.bottom() + 9),
                     QPointF(middle + 18, kGlass.bottom() + 9));
    // The brush set here fills the glass; the stand before it consists of lines and needs none.
    painter.setBrush(kDark);
    painter.drawRoundedRect(kGlass, 2.5, 2.5);

    const QRectF screen = kGlass.adjusted(4, 4, -4, -4);
    switch (mode) {
    case 0: {
        // The screen is 72 wide, so each half gets (72 - 3) / 2 = 34.5 and a strip of 3 stays dark
        // between them.
        const qreal half = (screen.width() - 3) / 2;
        Inputs(painter, QRectF(screen.left(), screen.top(), half, screen.height()));
        Wall(painter, QRectF(screen.right() - half, screen.top(), half, screen.height()), 2, 2);
        break;
    }
    case 1:
        Wall(painter, screen, 3, 2);
        break;
    default:
        Inputs(painter, screen);
        break;
    }
    return picture;
}

} // namespace MonitorModePictures
