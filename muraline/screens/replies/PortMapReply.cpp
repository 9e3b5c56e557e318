#include "screens/replies/PortMapReply.h"

#include "device/DeviceStateMirror.h"
#include "link/replies/ReplyDispatcher.h"

#include <QDebug>
#include <QObject>

#include <memory>
#include <optional>

namespace {

std::optional<PortMapForm> SeparationForm(ModelCode code)
{
    if (code >= 103 && code <= 105) {
        return PortMapForm::SixPort;
    }
    if (code == 101 || code == 102 || (code >= 106 && code <= 109)) {
        return PortMapForm::Separation;
    }
    return std::nullopt;
}

// The queued opens' context, with the one map asked for or showing: it goes with the handlers,
// and the opens still pending with it.
struct Opens
{
    QObject queue;
    bool busy = false;
};

void QueueOpen(const std::shared_ptr<Opens>& opens, const PortMapReplyHost& host, PortMapForm form,
               ModelCode modelCode, const ByteReader& frame)
{
    if (!host.context || !host.openPortMap) {
        return;
    }
    // The dialog runs its own event loop, where the device may answer again.
    if (opens->busy) {
        qDebug() << "a port-map reply while a map dialog is open is dropped";
        return;
    }
    opens->busy = true;
    const std::span<const std::uint8_t> bytes = frame.Bytes();
    PortMapRequest request{form, {bytes.begin(), bytes.end()}, modelCode, host.context()};
    QMetaObject::invokeMethod(
        &opens->queue,
        [open = host.openPortMap, request = std::move(request),
         left = std::weak_ptr<Opens>(opens)] {
            open(request);
            if (const std::shared_ptr<Opens> still = left.lock()) {
                still->busy = false;
            }
        },
        Qt::QueuedConnection);
}

} // namespace

void RegisterPortMapReplies(ReplyDispatcher& dispatcher, const DeviceStateMirror& state,
                            PortMapReplyHost host)
{
    auto opens = std::make_shared<Opens>();
    dispatcher.SetHandler(
        ReplyHandlerId::OutputMapReplySeparation, [&state, host, opens](const ByteReader& frame) {
            if (const std::optional<PortMapForm> form = SeparationForm(state.m_modelCode)) {
                QueueOpen(opens, host, *form, state.m_modelCode, frame);
            }
        });
    dispatcher.SetHandler(ReplyHandlerId::OutputMapReply, [&state, host = std::move(host),
                                                           opens](const ByteReader& frame) {
        QueueOpen(opens, host, PortMapForm::Processor, state.m_modelCode, frame);
    });
}
