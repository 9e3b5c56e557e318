#pragma once

#include "fusion/FusionDialogValues.h"

#include <vector>

// The warp library's numeric commands that apply a channel's rotation, zoom and crop window, in
// the order the library takes them: the angle (80180 + angle, only when it is not 0), the zoom
// (81000 + zoom, only when it is not 0), then x (85000 +), y (84000 +), width (83000 +) and height
// (82000 +). Each value is first held within its range (angle -45 to 45, zoom 0 to 100, x and
// width 0 to 640, y and height 0 to 360), so that no value reaches the commands of another
// parameter. An angle text that is not a number counts as 0.
namespace FusionRotationCommands {

// The values as they are stored and sent: each within its range.
FusionRotationValues Bounded(const FusionRotationValues& values);
std::vector<unsigned> Commands(const FusionRotationValues& values);

} // namespace FusionRotationCommands
