#pragma once

#include "device/IntRect.h"
#include "device/SourceRef.h"

#include <functional>
#include <memory>
#include <optional>

class CRectangle;
struct WallParts;
struct WindowRecord;

// The steps that every new window of the wall takes, whether the operator draws it or OpenWin
// places it. UI thread only.
namespace NewWindow {

// Whether a new window may show the source: a source group, or an input item of the source tree
// (not one of its cards).
bool IsInputItem(const WallParts& parts, const SourceRef& source);

// The selected source when a new window may show it: the processor kind's window limit of the
// current wall ("WindowTotalText"), a source-tree entry that is an input item, its compatibility
// and the source-group prompt (empty: no prompt). Nothing when a check stops the window.
std::optional<SourceRef> AdmitSelectedSource(const WallParts& parts,
                                             const std::function<bool(int)>& groupPrompt);

// A window of the current wall over the rectangles, with the lowest number no visible window of
// the wall carries, the next layer, the grid colour, fresh attributes with its stored name and, in
// the separation kind, the crop of the selected sub-input.
WindowRecord FreshRecord(const WallParts& parts, const SourceRef& source, IntRect wallRect,
                         IntRect canvasRect, CanvasArea area);

// Adds the window when the opening rules allow it (a refusal shows its message and adds nothing):
// it becomes the selected window on a new current layer, its source the current source, and the
// windows follow the input types. The window added, or null.
CRectangle* Add(const WallParts& parts, std::unique_ptr<CRectangle> window);

} // namespace NewWindow
