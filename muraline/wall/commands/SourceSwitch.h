#pragma once

#include "device/SourceRef.h"

class CRectangle;
class WallSession;

// A wall window given another source: the steps the source commands and the dropped source
// share. UI thread only.
namespace SourceSwitch {

// Puts in entry index a window built from the old one's record with the view's window colour, the
// session's current source and, from the old attributes, the crop and part flag kept for the
// port of the new source (processor kind). The old window is freed; a selection of it follows to
// the new one, which is returned (null outside the list).
CRectangle* RebuildForCurrentSource(WallSession& session, int index);
// The same with the source given, keeping the old window's colour.
CRectangle* RebuildWithSource(WallSession& session, int index, const SourceRef& source);

// What follows a window's new source: the other windows of its combination take the current
// source, the model rebuilds the windows the new input affects, and the input pane is refreshed.
// The windows of the list may be replaced: pointers into it are stale afterwards.
void FollowSourceChange(WallSession& session, int combination);
// The part of it that follows any change of sources: the model rebuilds the windows the current
// input affects, and the input pane is refreshed. Pointers into the window list are stale
// afterwards.
void FollowInputChange(WallSession& session);

} // namespace SourceSwitch
