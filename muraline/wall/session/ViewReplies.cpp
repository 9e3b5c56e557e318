#include "link/session/replies/SessionReplies.h"
#include "wall/session/ViewSession.h"

void ViewSession::RegisterReplies()
{
    RegisterSessionReplies(m_link.m_dispatcher, m_link.m_state, m_link.m_replySender);
}
