#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSize>

// The colours and strokes of the console's own pictures, the same as its icon set's
// (resources/icons/draw_icons.py), so that the pictures the dialogs draw read as one family with
// the ribbon's icons.
namespace PicturePalette {

inline const QColor kInk{0x2d, 0x3e, 0x50};
inline const QColor kBlue{0x3d, 0x7c, 0xc9};
inline const QColor kPaleBlue{0xd4, 0xe4, 0xf7};
inline const QColor kGreen{0x3b, 0x9b, 0x57};
inline const QColor kPaleGreen{0xd7, 0xef, 0xdd};
inline const QColor kRed{0xcf, 0x43, 0x36};
inline const QColor kOrange{0xe8, 0x96, 0x2c};
inline const QColor kYellow{0xf4, 0xc5, 0x42};
inline const QColor kGrey{0x87, 0x95, 0xa3};
inline const QColor kPaleGrey{0xe8, 0xec, 0xf0};
inline const QColor kDark{0x34, 0x40, 0x4c};

// The outline of the icon set: ink, round joins and caps.
inline QPen Outline(qreal width = 1.5, const QColor& colour = kInk)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An empty, transparent picture to paint on.
inline QPixmap Blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    return picture;
}

// Smooth edges and text, as the icon set is rendered.
inline void Smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

} // namespace PicturePalette
