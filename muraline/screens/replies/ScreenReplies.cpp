/*
 * Wires the screen-gap reply to the shared gaps object and hands the port-map replies on to their
 * own registration.
 */
#include "screens/replies/ScreenReplies.h"

#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ShortReply.h"
#include "screens/api/ScreenGaps.h"

void RegisterScreenReplies(ReplyDispatcher& dispatcher, ScreenGaps& gaps,
                           const DeviceIdentity& device, PortMapReplyHost portMaps)
{
    dispatcher.SetHandler(ReplyHandlerId::ScreenGapsReply, [&gaps](const ByteReader& frame) {
        // A frame that does not read as a short reply leaves the gaps unchanged.
        if (const std::optional<ShortReply> reply = ReadShortReply(frame)) {
            gaps.SetGaps(reply->b3, reply->b4);
        }
    });
    RegisterPortMapReplies(dispatcher, device, std::move(portMaps));
}
