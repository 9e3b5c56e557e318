#include "ChannelTable.h"

#include "ModelSpace.h"

namespace meshbend {

namespace {

// The states live from load to unload; creating a channel only (re)initialises its entry.
WarpChannelState g_channels[kChannelCount];

} // namespace

WarpChannelState* FindChannel(int channel)
{
    if (channel < 0 || channel >= kChannelCount) {
        return nullptr;
    }
    return &g_channels[channel];
}

WarpChannelState* FindCreatedChannel(int channel)
{
    WarpChannelState* state = FindChannel(channel);
    return state != nullptr && state->buffers.Allocated() ? state : nullptr;
}

} // namespace meshbend
