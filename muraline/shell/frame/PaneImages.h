#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

// The pictures of the outlook bars, their trees and button panes. A strip is addressed by its
// bitmap number, a picture by its index in the strip; every index has a picture.
namespace PaneImages {

// Picture `index` of the strip; drawn when first shown, centred in the place it is shown in.
QIcon Picture(int bitmap, int index);

// The first `count` pictures of a strip, as the page buttons of a bar use them.
QList<QIcon> Strip(int bitmap, int count);

// The colour that a bitmap of an image list shows where its pictures are transparent.
inline constexpr QRgb kMaskColour = 0xFFFF00FF;

// A strip drawn as the bitmap of an image list: `count` square pictures of `side` pixels side by
// side on kMaskColour, every pixel either the picture's, opaque, or the mask colour.
QImage Bitmap(int bitmap, int count, int side);

// The bitmap with its mask colour made transparent, as an image list masks it.
QImage Masked(const QImage& bitmap);

// Picture `index` of a masked bitmap; a null pixmap for an index the bitmap lacks.
QPixmap Cut(const QImage& masked, int index, int side);

} // namespace PaneImages
