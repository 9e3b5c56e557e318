/*
 * Ties each processor state reply to its family and installs a handler that parses the frame into
 * a record, then applies the record to the host. A frame the reader refuses yields no record, so
 * the apply step is not reached.
 */
#include "wall/readback/ProcessorReadBack.h"

#include "device/DeviceIdentity.h"
#include "link/replies/ReplyDispatcher.h"
#include "wall/readback/ProcessorReadBackHost.h"
#include "wall/readback/ProcessorStateApply.h"
#include "wall/readback/ProcessorStateReader.h"

#include <utility>

namespace {

constexpr ReplyHandlerId kStateReplies[] = {
    ReplyHandlerId::StateReply727,  ReplyHandlerId::StateReply402,  ReplyHandlerId::StateReply713,
    ReplyHandlerId::StateReply301,  ReplyHandlerId::StateReply705,  ReplyHandlerId::StateReply729,
    ReplyHandlerId::StateReply3100, ReplyHandlerId::StateReply3150, ReplyHandlerId::StateReply707,
    ReplyHandlerId::StateReply7Y7,
};

} // namespace

void RegisterProcessorReadBack(ReplyDispatcher& dispatcher,
                               std::shared_ptr<ProcessorReadBackHost> host)
{
    for (const ReplyHandlerId id : kStateReplies) {
        // Dereferenced without a test: an id added to kStateReplies needs its row in the reader's
        // handler table too.
        const ProcessorFamily family = *FamilyOfHandler(id);
        dispatcher.SetHandler(id, [family, host](const ByteReader& frame) {
            // Device and model are asked for at each reply, so handlers registered once follow a
            // later change of model.
            const std::optional<ProcessorStateRecord> state =
                ReadProcessorState(family, host->Device().Model(), host->Model(), frame);
            if (state) {
                ApplyProcessorState(*state, *host);
            }
        });
    }
}
