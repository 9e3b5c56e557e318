#pragma once

#include "wall/edit/WindowEdit.h"

class WallState;

// What a caption operation did, for the caller to tell the device and repaint.
struct CaptionResult
{
    bool changed = false;
    // The window the operation changed or closed, with the wall and number it had; 0 when none.
    int wallNumber = 0;
    int windowNumber = 0;
    // A refusal of the rules, for the caller to show.
    RuleVerdict verdict;
};

// The four caption buttons of a window, from the right: Close, FullScreen, MaximumInunit,
// Restore. Each acts on the selected-layer window under the last mouse point of the current wall
// and ends with the end steps: the previous wall becomes the current one and the selected window's
// rectangle is stored in the current wall's screen group. The enlargements keep the old geometry
// in a hidden companion directly before the enlarged window; restore gives back the nearest one,
// so restores undo the enlargements one level at a time, the latest first.

// Removes the window and its companions; the windows of the current wall numbered above it move
// down one number and one layer (keeping their own names), those of other walls above its layer
// one layer. The selection is cleared and the selected layer goes down by one.
CaptionResult CloseWindowAtCursor(WallState& wall, const EditContext& context);

// The window covers the whole wall image and the whole wall, when the rules admit it.
CaptionResult FullScreenWindowAtCursor(WallState& wall, const EditContext& context,
                                       const EditAdmission& admission);

// Each edge moves outward to the nearest half-output line at or beyond it, when the rules admit
// the result; a window already on such lines is left alone.
CaptionResult MaximizeWindowInUnit(WallState& wall, const EditContext& context,
                                   const EditAdmission& admission);

// The window takes the geometry of its nearest hidden companion that the rules admit, which it
// replaces; without one nothing changes.
CaptionResult RestoreWindowAtCursor(WallState& wall, const EditContext& context,
                                    const EditAdmission& admission);

// The caption buttons, from the right edge of a window's title.
enum class CaptionButton
{
    None,
    Close,
    FullScreen,
    MaximumInUnit,
    Restore
};

// Which caption button a release at point hits on a window with canvas rectangle rect; none also
// for a window too small to show them.
CaptionButton CaptionButtonAt(const IntRect& rect, QPoint point);

// Whether a drag that starts at point on the window lies in its caption strip, where it does not
// move the window.
bool InCaptionStrip(const IntRect& rect, QPoint point);
