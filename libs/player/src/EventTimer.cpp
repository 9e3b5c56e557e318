/*
 * Calls a function periodically on its own thread while at least one user is registered. The first
 * user starts the thread, and the last one leaving tells it to end without waiting for it. Stop
 * waits for the thread and bars later starts.
 */
#include "EventTimer.h"

namespace zr::player {

EventTimer::EventTimer(std::chrono::milliseconds period, std::function<void()> tick)
    : m_period(period), m_tick(std::move(tick))
{}

EventTimer::~EventTimer()
{
    Stop();
}

void EventTimer::Stop()
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_stop = true;
    m_shutDown = true;
    m_users = 0;
    m_wake.notify_all();
    // Taken out under the lock but joined after unlocking, because Run needs the lock to see the
    // stop flag and leave.
    std::thread thread = std::move(m_thread);
    lock.unlock();
    if (thread.joinable()) {
        thread.join();
    }
}

void EventTimer::AddUser()
{
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_shutDown || ++m_users != 1) {
        return;
    }
    m_stop = false;
    if (m_running) {
        // The thread has not left its loop yet (a tick removed and added a user again).
        return;
    }
    // An earlier thread that has left its loop may still be joinable, and assigning over it would
    // terminate the program.
    std::thread finished = std::move(m_thread);
    m_running = true;
    m_thread = std::thread(&EventTimer::Run, this);
    lock.unlock();
    if (finished.joinable()) {
        finished.join();
    }
}

void EventTimer::RemoveUser()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_users == 0) {
        return;
    }
    if (--m_users == 0) {
        m_stop = true;
        m_wake.notify_all();
    }
}

int EventTimer::Users() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_users;
}

bool EventTimer::Running() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_running && !m_stop;
}

void EventTimer::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    auto next = std::chrono::steady_clock::now() + m_period;
    while (true) {
        m_wake.wait_until(lock, next, [this] { return m_stop; });
        if (m_stop) {
            // Cleared under the same lock as the stop check, so AddUser sees either a loop it can
            // keep going or one that has ended.
            m_running = false;
            return;
        }
        // Counted from the planned time, not from now, so tick delays do not add up.
        next += m_period;
        // Unlocked so that the tick may itself add or remove users.
        lock.unlock();
        m_tick();
        lock.lock();
    }
}

} // namespace zr::player
