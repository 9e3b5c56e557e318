#pragma once

#include "wall/edit/CanvasFrame.h"
#include "wall/model/RuleVerdict.h"

#include <QPoint>

#include <functional>

class CRectangle;
class DeviceType_State;
class WallState;

// May candidate stand where an edit put it, in place of previous (null for a new window)? The
// edits ask the window-opening rules through it; an empty function allows every window.
using EditAdmission =
    std::function<RuleVerdict(const CRectangle* previous, const CRectangle& candidate)>;

// What the live edits of the canvas read besides the wall.
struct EditContext
{
    CanvasFrame frame;
    // The processor kind: an edited window whose port keeps no crop of its own shows its whole
    // new size (the model maps its source to the port).
    bool processorKind = false;
    const DeviceType_State* model = nullptr;
    // Ctrl held in the processor kind: a window found under the pointer gets its selection mark.
    bool markFound = false;
    // The port of an input where the crop follows, in place of the model's map (the pre-edit
    // pane's configuration maps its inputs itself).
    std::function<int(int input)> portOf;
};

// One pointer step of a move: the selected-layer window under the last mouse point moves by the
// pointer's motion since the anchor, kept inside the wall image, keeping its wall size; the edge
// that leads the motion snaps. The window is replaced (its hidden companions go) and becomes the
// selection. The last mouse point and the anchor take the pointer. Returns whether the window
// changed.
bool MoveWindow(WallState& wall, const EditContext& context, QPoint& anchor, QPoint pointer);

// One pointer step of the resize at grip 1 to 8 (Part of the grips in WallHitTest.h): the edges
// of the grip move by the pointer's motion, kept in the image and at least MinCanvasSize apart;
// an edge that moves outward snaps, and an edge on the image's far side takes the wall's total.
// The last mouse point and the anchor take the pointer, clamped into the image on the moving
// sides. Returns whether the window changed.
bool ResizeWindow(WallState& wall, const EditContext& context, int grip, QPoint& anchor,
                  QPoint pointer);

// The check at the end of a move or resize: the selected window stays where it is when the rules
// admit it (its saved wall rectangle then takes its wall rectangle); otherwise it goes back to its
// saved wall rectangle and the refusal is returned for the caller to show. The new figure becomes
// the selection. Without a selection nothing happens.
RuleVerdict CheckRelease(WallState& wall, const EditContext& context,
                         const EditAdmission& admission);
