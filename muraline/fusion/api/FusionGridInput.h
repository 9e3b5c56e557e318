#pragma once

#include <QPoint>

// What the view hands the fusion controller in the edge-blending kind: the operator's mouse and
// keys on the warp-grid preview, at view points. The controller edits the grid of the channel it
// names, redraws the preview and pushes what changed to the channel's controller.
class FusionGridInput
{
public:
    enum class Mouse
    {
        Press,
        Move, // with the left button down
        Release,
    };

    virtual ~FusionGridInput() = default;
    virtual void GridMouse(Mouse event, QPoint viewPoint, bool ctrl, bool shift) = 0;
    // A key as a Windows virtual-key code (WarpGridKeyCode), with the Ctrl and Shift states.
    virtual void GridKey(unsigned code, bool ctrl, bool shift) = 0;
};
