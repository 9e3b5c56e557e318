#pragma once

#include "device/IntRect.h"
#include "device/SourceRef.h"

#include <functional>
#include <memory>
#include <optional>

class CRectangle;
struct WindowRecord;

// The steps that every new window of the wall takes, whether the operator draws it or OpenWin
// places it: the wall's own, which app/ hands in. Each must be set.
struct NewWindowSteps
{
    // The selected source when a new window may show it, after the source-group prompt (empty:
    // no prompt); nothing when a check stops the window.
    std::function<std::optional<SourceRef>(const std::function<bool(int)>& groupPrompt)>
        admitSelectedSource;
    // A window of the current wall over the rectangles, with the next free number and layer.
    std::function<WindowRecord(const SourceRef& source, IntRect wallRect, IntRect canvasRect,
                               CanvasArea area)>
        freshRecord;
    // The window added when the opening rules allow it, as the selected window; null when not.
    std::function<CRectangle*(std::unique_ptr<CRectangle> window)> add;
};
