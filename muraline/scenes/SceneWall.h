#pragma once

#include "device/IntRect.h"
#include "scenes/SceneData.h"
#include "wall/model/WindowRecord.h"

#include <QPoint>

#include <functional>

class CRectangle;
class WallState;

// Between the wall and a scene: what a save takes from the wall, and what a call puts back.
namespace SceneWall {

// Fills the layout part, the windows and the pictures of scene from the wall; hidden windows are
// left out. The settings beside the wall (effects, colours, inputs, source count) are the
// caller's and stay as they are.
void Capture(const WallState& wall, SceneData& scene);

// Puts the scene's layout into the wall's: mode, rows, columns and output format of screen group
// 1, cell size, the four cell texts and the totals. Group 2's values are only a record; the caller
// rebuilds the screen groups from the layout afterwards.
void ApplyLayout(const SceneData& scene, WallState& wall);

// Wall pixels to canvas pixels for a drawing area: each axis scaled by (area size - 1) over the
// wall's size in pixels (cells times cell size), truncated toward zero. A wall without size
// (zero rows, columns or cell size) has no scale: everything lands on the area's origin.
struct CanvasMapping
{
    CanvasMapping(const CanvasArea& area, int rows, int columns, int cellWidth, int cellHeight);

    IntRect ToCanvas(const IntRect& wallRect) const;
    // A point relative to the area's origin.
    QPoint ToAreaOffset(int x, int y) const;

    CanvasArea area;
    double scaleX = 0.0;
    double scaleY = 0.0;
};

// What the wall side gives a call: where windows are drawn, their outline colour, whether new
// windows start hidden, and the opening rules that may refuse a window (null allows every one).
struct WindowPlacement
{
    CanvasArea area;
    ColorRef colour = 0;
    bool hidden = false;
    std::function<bool(const CRectangle& candidate)> canOpen;
};

// Empties the wall's window list and rebuilds it from the scene in file order, layers 1, 2, ...;
// a window the rules refuse is left out and the next one takes its layer, and so are the windows
// of a screen wall past the layout's maxWindows (when it is set), with one log line. Returns the
// windows added.
int ApplyWindows(const SceneData& scene, WallState& wall, const WindowPlacement& placement);

// The record scene window builds: the canvas rectangle from the mapping, the layer given.
WindowRecord BuildRecord(const SceneWindow& window, const CanvasMapping& mapping, int layer,
                         const WindowPlacement& placement);

} // namespace SceneWall
