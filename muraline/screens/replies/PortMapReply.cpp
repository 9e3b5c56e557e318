/*
 * Turns the two port-map replies into one queued dialog request. Each handler picks a form, the
 * separation one from the current model, and QueueOpen claims the pending read, copies the frame
 * and takes the console's state before queuing the dialog.
 */
#include "screens/replies/PortMapReply.h"

#include "device/DeviceIdentity.h"
#include "link/replies/ReplyDialogQueue.h"
#include "link/replies/ReplyDispatcher.h"

#include <optional>
#include <utility>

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

void QueueOpen(const ReplyDialogQueue& dialogs, PendingReplies& pending,
               const PortMapReplyHost& host, PortMapForm form, ModelCode modelCode,
               const ByteReader& frame)
{
    // Take runs last, so an empty host function does not use up the pending read.
    if (!host.context || !host.openPortMap || !pending.Take(ReplyHandlerId::OutputMapReply)) {
        return;
    }
    const std::span<const std::uint8_t> bytes = frame.Bytes();
    // The request owns its bytes and context, because the queued call runs after the frame's
    // dispatch has ended.
    PortMapRequest request{form, {bytes.begin(), bytes.end()}, modelCode, host.context()};
    dialogs.Open([open = host.openPortMap, request = std::move(request)] { open(request); });
}

} // namespace

void RegisterPortMapReplies(ReplyDispatcher& dispatcher, const DeviceIdentity& device,
                            PortMapReplyHost host)
{
    const ReplyDialogQueue dialogs;
    PendingReplies& pending = dispatcher.Pending();
    // This handler copies host; only the later registration may move it, or this one would capture
    // emptied functions.
    dispatcher.SetHandler(ReplyHandlerId::OutputMapReplySeparation,
                          [&device, host, dialogs, &pending](const ByteReader& frame) {
                              // The model is read for each reply, and an unlisted code leaves the
                              // pending read untouched.
                              if (const std::optional<PortMapForm> form =
                                      SeparationForm(device.Model())) {
                                  QueueOpen(dialogs, pending, host, *form, device.Model(), frame);
                              }
                          });
    dispatcher.SetHandler(ReplyHandlerId::OutputMapReply, [&device, host = std::move(host), dialogs,
                                                           &pending](const ByteReader& frame) {
        QueueOpen(dialogs, pending, host, PortMapForm::Processor, device.Model(), frame);
    });
}
