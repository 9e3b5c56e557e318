#pragma once

#include "wall/readback/SpliceStateFields.h"

class SpliceReadBackHost;

// The most screen groups, and the highest window number, the console keeps.
inline constexpr int kSpliceGroupLimit = 8;
inline constexpr int kSpliceWindowNumberLimit = 2048;

// Rebuilds the wall from a decoded state reply of the video-wall or separation kind; sends
// nothing. The window list is emptied and refilled; the layout (splice form: the header's grid,
// then the screen groups rebuilt from it; separation forms: the screen groups, the output-port
// map, then the current group as the layout, group 1 when the current one is not in the reply),
// the device's settings, the user-mode saved flags and the ribbon's category follow the reply.
//
// The device's counts are clamped to the console's tables, each clamp logged (category
// muraline.link): the first 8 groups, 256 cells (grid, port map, cell colours), window numbers up
// to 2048. A window is left off the wall, with a log line, when it names a group the reply does
// not keep, the number of a window taken before it on its wall, a source the tree does not have,
// or when the window-opening rules refuse it; a window left off has no name written. The windows
// are stacked by their layer values, lowest first (equal values in reply order); each window taken
// has its name of the device's current user mode written back as its mode-0 name. A separation
// reply without groups changes nothing. The canvas rectangles are left to the next paint, which
// scales the wall rectangles to the drawing.
void RebuildSpliceWall(const SpliceStateFields& fields, SpliceReadBackHost& host);
