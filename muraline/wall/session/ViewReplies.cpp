/*
 * Connects the session's reply handlers to its link's dispatcher, state and sender.
 */
#include "link/session/replies/SessionReplies.h"
#include "wall/session/ViewSession.h"

void ViewSession::RegisterReplies()
{
    RegisterSessionReplies(Link().m_dispatcher, Link().m_state, Link().m_replySender);
}
