/*
 * Ties the controller's pacing reset to the caller's counter, which the handler holds by
 * reference.
 */
#include "fusion/replies/FusionReplies.h"

#include "link/replies/ReplyDispatcher.h"

void RegisterFusionReplies(ReplyDispatcher& dispatcher, int& mapSendCount)
{
    dispatcher.SetHandler(ReplyHandlerId::FusionPacingReset,
                          [&mapSendCount](const ByteReader& /*frame*/) { mapSendCount = 0; });
}
