#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QWidget>

// Where a dialog's pictures stand and whether they were drawn, for the tests of the dialogs that
// show pictures beside their controls.

// The widget's place in its window, after the window was laid out.
inline QRect PlaceInWindow(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// A drawn picture has several colours; an empty or filled one has one or two.
inline bool IsDrawn(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size() > 4;
}
