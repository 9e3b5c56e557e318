#pragma once

#include <QIcon>

// The picture of the camera tree's items (its image list: image 0 normal, image 1 selected): a
// network camera, drawn pale and, when its item is selected, filled blue.
namespace CameraIcons {

inline constexpr int kSize = 16;

QIcon Camera();

} // namespace CameraIcons
