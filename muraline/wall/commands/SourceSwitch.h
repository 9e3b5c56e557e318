#pragma once

#include "device/SourceRef.h"

class CRectangle;
class CurrentDevice;
class InputTypeNames;
class SourceChoice;
class WallRedraw;
class WallState;

// What a source switch reads and changes; everything here outlives the call.
struct SourceSwitchParts
{
    WallState& wall;
    const CurrentDevice& device;
    const SourceChoice& chosenSource;
    const InputTypeNames& inputTypes;
    // The input pane follows the new sources.
    WallRedraw& redraw;
};

// A wall window given another source: the steps the source commands and the dropped source
// share. UI thread only.
namespace SourceSwitch {

// Puts in entry index a window built from the old one's record with the view's window colour, the
// session's current source and, from the old attributes, the crop and part flag kept for the
// port of the new source (processor kind). The old window is freed; a selection of it follows to
// the new one, which is returned (null outside the list).
CRectangle* RebuildForCurrentSource(const SourceSwitchParts& parts, int index);
// The same with the source given, keeping the old window's colour.
CRectangle* RebuildWithSource(const SourceSwitchParts& parts, int index, const SourceRef& source);

// What follows a window's new source: the other windows of its combination take the current
// source, the model rebuilds the windows the new input affects, and the input pane is refreshed.
// The windows of the list may be replaced: pointers into it are stale afterwards.
void FollowSourceChange(const SourceSwitchParts& parts, int combination);
// The part of it that follows any change of sources: the model rebuilds the windows the current
// input affects, and the input pane is refreshed. Pointers into the window list are stale
// afterwards.
void FollowInputChange(const SourceSwitchParts& parts);

} // namespace SourceSwitch
