#include "link/session/replies/SessionReplies.h"

#include "device/DeviceStateMirror.h"
#include "link/protocol/ShortFrame.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"
#include "link/session/SyncProbeAnswer.h"

void RegisterSessionReplies(ReplyDispatcher& dispatcher, const DeviceStateMirror& state,
                            SyncProbeAnswer& syncProbe, ReplyLink& link)
{
    dispatcher.SetHandler(ReplyHandlerId::SyncProbeAnswer,
                          [&syncProbe](const ByteReader& /*frame*/) { syncProbe.OnAnswered(); });
    dispatcher.SetHandler(
        ReplyHandlerId::WindowStateQuery, [&state, &link](const ByteReader& /*frame*/) {
            link.SendOnLinkInUse(BuildShortFrame(state.m_deviceKind, state.m_modelCode,
                                                 QStringLiteral("5A"), QStringLiteral("01"),
                                                 QStringLiteral("00"), QStringLiteral("00")));
        });
}
