#pragma once

#include "device/DeviceKind.h"

// The one-byte code of an output resolution in the screen-parameter frames; 0 for a resolution
// outside the table.
int ResolutionCode(int width, int height);

// The position of an output resolution in the built-in output-format list that the state replies
// of the video-wall and separation kinds use. A resolution outside the list gives 19 (custom),
// except in the separation kind: there models 101, 102 and 106 to 109 give 18 for 960 x 2560 and
// 19 otherwise, and the other separation models give 18.
int ResolutionToFormatIndex(int width, int height, DeviceKind kind, int modelCode);
