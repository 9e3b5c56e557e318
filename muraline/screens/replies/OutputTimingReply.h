#pragma once

#include "link/session/DeviceLinkRef.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ReplyDispatcher;

// What the output-timing reply needs of the console. Either member may be empty: the reply then
// opens nothing.
struct OutputTimingReplyHost
{
    // Shows the timing of the reply's 49 bytes in the output-timing dialog; on OK the frame text
    // that carries the timing back to the device, none on Cancel (or for a frame that holds no
    // timing). The program fills it with the screens' timing dialog.
    std::function<std::optional<QString>(const std::vector<std::uint8_t>& reply)> editTiming;
    // The link in use when the operator has answered.
    std::function<DeviceLinkRef()> link;
};

// Registers the output-timing reply (EA EC, 49 bytes): a copy of the frame goes to editTiming by
// a queued call after the dispatch, one dialog at a time, and the frame it gives back is sent on
// the link in use, when that is open. A frame of another size, or one that no read of the timing
// waits for (the dispatcher's pending replies), opens nothing. UI thread only.
void RegisterOutputTimingReply(ReplyDispatcher& dispatcher, OutputTimingReplyHost host);
