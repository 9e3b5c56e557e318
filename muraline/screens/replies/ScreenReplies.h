#pragma once

class DeviceStateMirror;
class ReplyDispatcher;

// Registers the screen gaps (E9 14) with the dispatcher: b3 and b4 become the mirror's
// horizontal and vertical gap, which the screen-group reset copies into every group. The mirror
// must outlive the dispatcher. UI thread only.
void RegisterScreenReplies(ReplyDispatcher& dispatcher, DeviceStateMirror& state);
