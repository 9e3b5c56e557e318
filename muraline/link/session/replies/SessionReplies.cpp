#include "link/session/replies/SessionReplies.h"

#include "device/DeviceIdentity.h"
#include "device/DeviceStateMirror.h"
#include "link/protocol/ShortFrame.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"

void RegisterSessionReplies(ReplyDispatcher& dispatcher, DeviceStateMirror& state,
                            const DeviceIdentity& device, ReplyLink& link)
{
    dispatcher.SetHandler(ReplyHandlerId::SyncProbeAnswer, [&state](const ByteReader& /*frame*/) {
        state.m_stateToSync = true;
        state.m_deviceAnsweredF8 = true;
    });
    dispatcher.SetHandler(
        ReplyHandlerId::WindowStateQuery, [&device, &link](const ByteReader& /*frame*/) {
            link.SendOnLinkInUse(BuildShortFrame(device.Kind(), device.Model(),
                                                 QStringLiteral("5A"), QStringLiteral("01"),
                                                 QStringLiteral("00"), QStringLiteral("00")));
        });
}
