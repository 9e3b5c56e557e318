/*
 * Runs each numbered timer on a QTimer of its own, created at the number's first Start and reused
 * by later ones.
 */
#include "profile/ViewTimers.h"

#include <QTimer>

ViewTimers::ViewTimers(QObject* parent) : QObject(parent)
{}

ViewTimers::~ViewTimers() = default;

void ViewTimers::Start(int id, int intervalMs)
{
    std::unique_ptr<QTimer>& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        connect(timer.get(), &QTimer::timeout, this, [this, id] { emit Timeout(id); });
    }
    timer->start(intervalMs);
}

void ViewTimers::Stop(int id)
{
    // find, unlike [], adds no null entry that IsActive would then dereference.
    const auto found = m_timers.find(id);
    if (found != m_timers.end()) {
        found->second->stop();
    }
}

bool ViewTimers::IsActive(int id) const
{
    const auto found = m_timers.find(id);
    return found != m_timers.end() && found->second->isActive();
}
