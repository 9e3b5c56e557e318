#include "fusion/replies/FusionReplies.h"

#include "link/replies/ReplyDispatcher.h"

void RegisterFusionReplies(ReplyDispatcher& dispatcher, std::function<void()> pacingReset)
{
    dispatcher.SetHandler(
        ReplyHandlerId::FusionPacingReset,
        [pacingReset = std::move(pacingReset)](const ByteReader& /*frame*/) { pacingReset(); });
}
