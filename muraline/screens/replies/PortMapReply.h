#pragma once

#include "device/ModelCode.h"
#include "link/session/DeviceLinkRef.h"

#include <cstdint>
#include <functional>
#include <vector>

class DeviceIdentity;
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

// The map dialog that fits the device: the six-port cards of separation models 103 to 105, the
// port lists of the other separation models, or the twelve dragged ports of the processor kind.
enum class PortMapForm
{
    SixPort,
    Separation,
    Processor,
};

// What a port-map dialog opens over: its form, the reply's bytes as received, the model and the
// console's state when it came.
struct PortMapRequest
{
    PortMapForm form = PortMapForm::Processor;
    std::vector<std::uint8_t> reply;
    ModelCode modelCode = kNoModelCode;
    PortMapContext context;
};

// What the port-map replies need of the console. Either may be empty: the replies then open
// nothing.
struct PortMapReplyHost
{
    // The console's state, asked when the reply comes.
    std::function<PortMapContext()> context;
    // Shows the request's map dialog modally; the program fills it with the screens' dialogs.
    std::function<void(const PortMapRequest&)> openPortMap;
};

// Registers the port-map replies (EA 31) of the separation kind (the six-port form on model
// codes 103 to 105, the separation form on 101, 102 and 106 to 109, nothing on others) and of the
// processor kind (the processor form on every model): each asks openPortMap to show its map. The
// dialogs are modal, so one opens by a queued call once the dispatch has returned; calls still
// pending when the dispatcher goes never run. One map at a time: a reply while one is asked for or
// showing opens nothing, and so does a reply that no read of the map (E9 01 31, which notes
// ReplyHandlerId::OutputMapReply in the dispatcher's pending replies, whichever form answers)
// waits for. The device gives the model code; it must outlive the dispatcher. UI thread only.
void RegisterPortMapReplies(ReplyDispatcher& dispatcher, const DeviceIdentity& device,
                            PortMapReplyHost host);
