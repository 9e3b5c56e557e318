#pragma once

#include "wall/model/CMURALINEDoc.h"

#include <QString>

// The 28-byte OSD window table: whether the OSD is shown, then the windows of OSD layers 1 and 2,
// each from the first picture of that layer in the list (window, start point, scroll mode and
// speed), or the defaults of an unused layer.
QString BuildOsdWindowFrame(const PictureList& pictures, bool osdShown);
