#pragma once

#include "device/DeviceKind.h"
#include "wall/paint/WindowAdmission.h"

#include <QStringList>

class DeviceType_State;
class WallState;
struct WallScale;

// What the fit of the windows reads besides the wall.
struct WindowFitContext
{
    DeviceKind kind = DeviceKind::Processor;
    const DeviceType_State* model = nullptr; // the processor kind's input-to-port map
    WindowAdmission admission;
};

// Fits the visible windows to the wall image after its geometry changed. A window entirely off
// the image is removed. One inside it is left alone while its canvas rectangle is current and no
// rebuild is forced; otherwise, and for one partly off the image (which is pulled in to the left
// and top edges), its canvas rectangle is recomputed from its wall rectangle, and an edge that
// reaches the image's right or bottom edge is put at the wall's total width or height. In the
// processor kind a window whose port has no crop of its own shows its whole new size. A window
// that the window-opening rules refuse where the fit puts it keeps its place. The force-rebuild
// flag is cleared.
//
// Returns the refusal keys of the windows that kept their place, for the caller to show once
// after the paint.
QStringList FitWindowsToWall(WallState& wall, const WallScale& scale,
                             const WindowFitContext& context);
