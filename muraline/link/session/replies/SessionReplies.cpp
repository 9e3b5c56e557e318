/*
 * Connects two device replies to their reactions: one marks the probe as answered, the other sends
 * a follow-up query. The handlers hold references, not copies, and ignore the frame's content.
 */
#include "link/session/replies/SessionReplies.h"

#include "device/DeviceIdentity.h"
#include "link/protocol/ShortFrame.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"
#include "link/session/SyncProbeAnswer.h"

void RegisterSessionReplies(ReplyDispatcher& dispatcher, const DeviceIdentity& device,
                            SyncProbeAnswer& syncProbe, ReplyLink& link)
{
    dispatcher.SetHandler(ReplyHandlerId::SyncProbeAnswer,
                          [&syncProbe](const ByteReader& /*frame*/) { syncProbe.OnAnswered(); });
    dispatcher.SetHandler(
        ReplyHandlerId::WindowStateQuery, [&device, &link](const ByteReader& /*frame*/) {
            // Kind and model are read when the reply arrives, so a device identified after
            // registration still gets its own frame form.
            link.SendOnLinkInUse(BuildShortFrame(device.Kind(), device.Model(),
                                                 QStringLiteral("5A"), QStringLiteral("01"),
                                                 QStringLiteral("00"), QStringLiteral("00")));
        });
}
