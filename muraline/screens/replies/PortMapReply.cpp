#include "screens/replies/PortMapReply.h"

#include "device/DeviceStateMirror.h"
#include "link/replies/ReplyDispatcher.h"

#include <QObject>

#include <memory>

namespace {

bool IsSixPortModel(ModelCode code)
{
    return code >= 103 && code <= 105;
}

} // namespace

void RegisterPortMapReply(ReplyDispatcher& dispatcher, const DeviceStateMirror& state,
                          PortMapReplyHost host)
{
    // The queued opens' context: it goes with the handler, and the opens still pending with it.
    auto queue = std::make_shared<QObject>();
    dispatcher.SetHandler(ReplyHandlerId::OutputMapReplySeparation, [&state, host = std::move(host),
                                                                     queue](
                                                                        const ByteReader& frame) {
        if (!IsSixPortModel(state.m_modelCode) || !host.context || !host.openSixPortMap) {
            return;
        }
        const std::span<const std::uint8_t> bytes = frame.Bytes();
        SixPortMapRequest request{{bytes.begin(), bytes.end()}, state.m_modelCode, host.context()};
        QMetaObject::invokeMethod(
            queue.get(),
            [open = host.openSixPortMap, request = std::move(request)] { open(request); },
            Qt::QueuedConnection);
    });
}
