/*
 * Works through a single queue of frames, pauses and steps: each call appends an entry and pumps,
 * and the pump runs until the queue is empty or a pause starts a timer that resumes it.
 */
#include "wall/commands/FramePacer.h"

#include <QTimer>

FramePacer::FramePacer(QObject* context, SendFunction send)
    : m_context(context), m_send(std::move(send))
{}

void FramePacer::Send(const QString& frame, int pauseAfterMs)
{
    m_queue.push_back({frame, pauseAfterMs, {}});
    Pump();
}

void FramePacer::Wait(int pauseMs)
{
    m_queue.push_back({QString(), pauseMs, {}});
    Pump();
}

void FramePacer::Then(std::function<void()> step)
{
    m_queue.push_back({QString(), 0, std::move(step)});
    Pump();
}

void FramePacer::Pump()
{
    while (!m_pausing && !m_queue.empty()) {
        const Queued next = m_queue.front();
        // The entry leaves the queue before it runs, so a step that queues more can re-enter Pump
        // without meeting itself again.
        m_queue.pop_front();
        if (next.step) {
            next.step();
            continue;
        }
        if (!next.frame.isEmpty()) {
            m_send(next.frame);
        }
        if (next.pauseAfterMs > 0 && m_context) {
            m_pausing = true;
            QTimer::singleShot(next.pauseAfterMs, m_context, [this] {
                m_pausing = false;
                Pump();
            });
        }
    }
}
