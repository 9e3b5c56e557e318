/*
 * Converts a Qt image to blue, green, red bytes in tightly packed rows.
 */
#include "osd/BitmapImage.h"

#include <QImage>

#include <cstring>

BmpFile::Image ToBitmapImage(const QImage& image)
{
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    BmpFile::Image bitmap;
    bitmap.width = bgr.width();
    bitmap.height = bgr.height();
    const std::size_t rowBytes = std::size_t(bgr.width()) * 3;
    bitmap.bgr.resize(rowBytes * std::size_t(bgr.height()));
    // Copied row by row because Qt pads scan lines to four bytes: a width of 5 uses 15 of 16.
    for (int row = 0; row < bgr.height(); ++row) {
        std::memcpy(bitmap.bgr.data() + rowBytes * std::size_t(row), bgr.constScanLine(row),
                    rowBytes);
    }
    return bitmap;
}
