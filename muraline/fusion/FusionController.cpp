#include "fusion/FusionController.h"

#include "core/ControllerContext.h"
#include "fusion/replies/FusionReplies.h"

FusionController::FusionController(const ControllerContext& context, DeviceStateMirror& state)
    : m_routes(context.routes)
{
    m_routes.AddAll(
        [&state](ReplyDispatcher& dispatcher) { RegisterFusionReplies(dispatcher, state); });
}
