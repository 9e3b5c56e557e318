#include "screens/replies/PortMapReply.h"

#include "device/DeviceStateMirror.h"
#include "link/replies/ReplyDispatcher.h"

#include <QDebug>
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
    // The queued opens' context, with the one map asked for or showing: it goes with the handler,
    // and the opens still pending with it.
    struct Opens
    {
        QObject queue;
        bool busy = false;
    };
    auto opens = std::make_shared<Opens>();
    dispatcher.SetHandler(ReplyHandlerId::OutputMapReplySeparation, [&state, host = std::move(host),
                                                                     opens](
                                                                        const ByteReader& frame) {
        if (!IsSixPortModel(state.m_modelCode) || !host.context || !host.openSixPortMap) {
            return;
        }
        // The dialog runs its own event loop, where the device may answer again.
        if (opens->busy) {
            qDebug() << "a port-map reply while the map dialog is open is dropped";
            return;
        }
        opens->busy = true;
        const std::span<const std::uint8_t> bytes = frame.Bytes();
        SixPortMapRequest request{{bytes.begin(), bytes.end()}, state.m_modelCode, host.context()};
        QMetaObject::invokeMethod(
            &opens->queue,
            [open = host.openSixPortMap, request = std::move(request),
             left = std::weak_ptr<Opens>(opens)] {
                open(request);
                if (const std::shared_ptr<Opens> still = left.lock()) {
                    still->busy = false;
                }
            },
            Qt::QueuedConnection);
    });
}
