#pragma once

#include "screens/replies/PortMapReply.h"

class DeviceStateMirror;

// Registers the screen gaps (E9 14) with the dispatcher: b3 and b4 become the mirror's
// horizontal and vertical gap, which the screen-group reset copies into every group; and the
// port-map replies of the device's model over portMaps (RegisterPortMapReplies). The mirror and
// the device must outlive the dispatcher. UI thread only.
void RegisterScreenReplies(ReplyDispatcher& dispatcher, DeviceStateMirror& state,
                           const DeviceIdentity& device, PortMapReplyHost portMaps = {});
