#include "link/session/replies/SessionReplies.h"

#include "device/DeviceStateMirror.h"
#include "link/protocol/ShortFrame.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"

void RegisterSessionReplies(ReplyDispatcher& dispatcher, DeviceStateMirror& state, ReplyLink& link)
{
    dispatcher.SetHandler(ReplyHandlerId::SyncProbeAnswer, [&state](const ByteReader& /*frame*/) {
        state.m_stateToSync = true;
        state.m_deviceAnsweredF8 = true;
    });
    dispatcher.SetHandler(
        ReplyHandlerId::WindowStateQuery, [&state, &link](const ByteReader& /*frame*/) {
            link.SendOnLinkInUse(BuildShortFrame(state.m_deviceKind, state.m_modelCode,
                                                 QStringLiteral("5A"), QStringLiteral("01"),
                                                 QStringLiteral("00"), QStringLiteral("00")));
        });
}
