#pragma once

#include "screens/replies/PortMapReply.h"

class ScreenGaps;

// Registers the screen gaps (E9 14) with the dispatcher: b3 and b4 become the horizontal and
// vertical gap of gaps, which the screen-group reset copies into every group; and the port-map
// replies of the device's model over portMaps (RegisterPortMapReplies). The gaps and the device
// must outlive the dispatcher. UI thread only.
void RegisterScreenReplies(ReplyDispatcher& dispatcher, ScreenGaps& gaps,
                           const DeviceIdentity& device, PortMapReplyHost portMaps = {});
