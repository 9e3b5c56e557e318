#pragma once

#include "device/IntRect.h"

class WallState;
struct WallScale;

// The canvas rectangle of a wall rectangle at the scale: origin plus the wall pixels times the
// image's pixels per wall pixel, truncated.
IntRect CanvasRectOf(const IntRect& wallRect, const WallScale& scale);

// Brings the figures up to the scale before they are drawn. Each visible window of the current
// wall whose canvas rectangle was computed for another drawing (another zoom, view size or wall),
// or every one of them while the wall has just been switched (current and previous wall differ),
// is replaced by a window with the canvas rectangle of its wall rectangle, the grid pen colour and
// the drawing's canvas area; the stacking order and the selection stay. Each picture whose
// canvas position was computed for another drawing takes the position of its start point.
// Returns how many windows were replaced.
int RefreshCanvasGeometry(WallState& wall, const WallScale& scale);
