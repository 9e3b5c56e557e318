#pragma once

#include "device/IntRect.h"

#include <optional>

class CRectangle;
class WindowList;
struct CanvasAxis;
struct CanvasFrame;
struct ScreenLayout;

// Where OpenWin puts a new window, on the canvas and on the wall.
struct WindowPlacement
{
    IntRect canvasRect;
    IntRect wallRect;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// OpenWin's placement rules. Canvas rectangles are in view pixels (the image origin included),
// wall rectangles in the wall's pixels.
namespace OpenWindowPlacement {

// The step of the cascade in wall pixels.
inline constexpr int kCascadeStep = 65;

// The first output cell, row by row, whose canvas rectangle holds the centre of no visible window
// of the wall (edges included); the first cell when every cell holds one. The window gets that
// cell's canvas rectangle; on the wall it starts after the widths of the cells before it in its
// row and the heights of the rows above it, with the cell's own size. Nothing for a layout
// without cells.
std::optional<WindowPlacement> FirstFreeCell(const ScreenLayout& layout, const CanvasFrame& frame,
                                             const WindowList& windows, int wallNumber);

// The shift of a cascaded window along one axis, from its edges and the wall's size there: none
// when it spans the whole wall, a step forward when that fits, a step back when that fits,
// otherwise forward to the wall's end when that is at least the way back to its start, otherwise
// back to the start.
int CascadeShift(int start, int end, int total);

// The window a new one cascades from: the first visible window in list order on the layer and the
// wall; null when there is none.
const CRectangle* CascadeAnchor(const WindowList& windows, int layer, int wallNumber);

// The anchor's wall rectangle shifted by the cascade, and its canvas rectangle at the frame's
// scale.
WindowPlacement Cascade(const IntRect& anchorWallRect, const CanvasFrame& frame);

// A wall coordinate on the canvas: origin + wall x (scale - 1) / (count x cell), truncated; the
// origin for an axis without outputs.
int CanvasOf(const CanvasAxis& axis, int wall);

} // namespace OpenWindowPlacement
