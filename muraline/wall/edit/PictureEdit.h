#pragma once

#include "wall/edit/WindowEdit.h"

// One pointer step of a picture drag: the picture of the current wall with the OSD index moves by
// the pointer's motion since the anchor, its position kept from 0 to the image's size less one,
// and its start in output pixels follows. The last mouse point and the anchor take the pointer.
// Returns whether the picture changed.
bool MovePicture(WallState& wall, const EditContext& context, int osdIndex, QPoint& anchor,
                 QPoint pointer);
