#include "fusion/replies/FusionReplies.h"

#include "device/DeviceStateMirror.h"
#include "link/replies/ReplyDispatcher.h"

void RegisterFusionReplies(ReplyDispatcher& dispatcher, DeviceStateMirror& state)
{
    dispatcher.SetHandler(ReplyHandlerId::FusionPacingReset, [&state](const ByteReader& /*frame*/) {
        state.m_fusionMapSendCount = 0;
    });
}
