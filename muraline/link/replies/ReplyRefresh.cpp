/*
 * A zero-interval single-shot timer merges requests: the first one starts it, later ones find it
 * active, and its timeout calls the refresh once.
 */
#include "link/replies/ReplyRefresh.h"

ReplyRefresh::ReplyRefresh(std::function<void()> refresh, std::function<bool()> paused)
    : m_run(std::move(refresh)), m_paused(std::move(paused))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_run) {
            m_run();
        }
    });
}

void ReplyRefresh::RequestRefresh()
{
    if ((!m_paused || !m_paused()) && !m_timer.isActive()) {
        m_timer.start();
    }
}
