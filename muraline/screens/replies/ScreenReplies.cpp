#include "screens/replies/ScreenReplies.h"

#include "device/DeviceStateMirror.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ShortReply.h"

void RegisterScreenReplies(ReplyDispatcher& dispatcher, DeviceStateMirror& state,
                           const DeviceIdentity& device, PortMapReplyHost portMaps)
{
    dispatcher.SetHandler(ReplyHandlerId::ScreenGapsReply, [&state](const ByteReader& frame) {
        if (const std::optional<ShortReply> reply = ReadShortReply(frame)) {
            state.m_gapHorizontal = reply->b3;
            state.m_gapVertical = reply->b4;
        }
    });
    RegisterPortMapReplies(dispatcher, device, std::move(portMaps));
}
