#pragma once

#include "device/IntRect.h"

class WallState;

// The four edges a snap works on.
enum class WallEdge
{
    Left,
    Right,
    Top,
    Bottom
};

// Snaps one wall edge of a changing window onto the windows of the current wall that are visible
// and not of skipLayer (the window itself and its hidden companions), walking the list from the
// head: a neighbour's facing edge (a right edge for a left edge) within 20 wall pixels outside or 5
// inside the edge is taken, and then, with the edge as it stands, the neighbour's same-side edge
// within that reach. The first neighbour that matches decides, not the nearest one. canvasLow and
// canvasHigh, the window's canvas edges on the edge's axis, move by the same amount so that the
// moving canvas edge lands on the neighbour's. Returns whether the edge snapped.
bool SnapEdge(const WallState& wall, WallEdge edge, IntRect& wallRect, int& canvasLow,
              int& canvasHigh, int skipLayer);
