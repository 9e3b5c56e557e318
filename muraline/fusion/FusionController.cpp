#include "fusion/FusionController.h"

#include "fusion/replies/FusionReplies.h"
#include "wall/session/ViewSession.h"

FusionController::FusionController(ViewSession& session) : m_routes(session.Routes())
{
    m_routes.AddAll([&session](ReplyDispatcher& dispatcher) {
        RegisterFusionReplies(dispatcher, session.Link().m_state);
    });
}
