#pragma once

#include "device/ModelCode.h"
#include "link/session/DeviceLinkRef.h"

#include <cstdint>
#include <functional>
#include <vector>

class DeviceStateMirror;
class ReplyDispatcher;

// What the console holds when the port-map reply comes: the language, the current layout's grid
// and the link in use.
struct PortMapContext
{
    int language = 0;
    int rows = 1;
    int columns = 1;
    DeviceLinkRef link;
};

// What the six-port map dialog opens over: the reply's bytes as received, the model and the
// console's state when it came.
struct SixPortMapRequest
{
    std::vector<std::uint8_t> reply;
    ModelCode modelCode = kNoModelCode;
    PortMapContext context;
};

// What the port-map reply needs of the console. Either may be empty: the reply then opens
// nothing.
struct PortMapReplyHost
{
    // The console's state, asked when the reply comes.
    std::function<PortMapContext()> context;
    // Shows the six-port map dialog modally; the program fills it with the screens' dialog.
    std::function<void(const SixPortMapRequest&)> openSixPortMap;
};

// Registers the separation kind's port-map reply (EA 31): on the six-port models (codes 103 to
// 105) it asks openSixPortMap to show the map. The dialog is modal, so it opens by a queued call
// once the dispatch has returned; calls still pending when the dispatcher goes never run. One map
// at a time: a reply while one is asked for or showing opens nothing. The mirror must outlive the
// dispatcher. UI thread only.
void RegisterPortMapReply(ReplyDispatcher& dispatcher, const DeviceStateMirror& state,
                          PortMapReplyHost host);
