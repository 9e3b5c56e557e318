#pragma once

#include <QPixmap>

// The picture in the middle of the VGA edge correction dialog: a screen whose picture is pulled
// in or pushed out at each of its four edges, with an arrow pair at each edge pointing to the edit
// beside it.
namespace ScreenEdgePicture {

QPixmap Draw();

} // namespace ScreenEdgePicture
