#pragma once

#include <QIcon>
#include <QList>

// The pictures of the outlook bars, their trees and button panes. A strip is addressed by its
// bitmap number, a picture by its index in the strip; every index has a picture.
namespace PaneImages {

// Picture `index` of the strip; drawn when first shown, centred in the place it is shown in.
QIcon Picture(int bitmap, int index);

// The first `count` pictures of a strip, as the page buttons of a bar use them.
QList<QIcon> Strip(int bitmap, int count);

} // namespace PaneImages
