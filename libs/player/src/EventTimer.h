#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zr::player {

// A periodic tick that runs while it has users, on one thread that it owns. The thread ends by
// itself when the last user leaves and is joined at the next start or when the timer goes; a tick
// callback may add and remove users itself.
class EventTimer
{
public:
    EventTimer(std::chrono::milliseconds period, std::function<void()> tick);
    ~EventTimer();
    EventTimer(const EventTimer&) = delete;
    EventTimer& operator=(const EventTimer&) = delete;

    // From 0 to 1 user the ticks start; from 1 to 0 they stop.
    void AddUser();
    void RemoveUser();
    int Users() const;
    // Ends the ticks for good and joins the thread; users added later start nothing.
    void Stop();
    bool Running() const;

private:
    void Run();

    const std::chrono::milliseconds m_period;
    const std::function<void()> m_tick;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    int m_users = 0;
    bool m_running = false;
    bool m_stop = false;
    bool m_shutDown = false;
    std::thread m_thread;
};

} // namespace zr::player
