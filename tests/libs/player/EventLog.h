/*
 * Collects the events of a player callback under a lock, so that a test can read them while other
 * threads still report.
 */
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace player_test {

// The events a callback received, from any thread.
struct EventLog
{
    static void Record(int event, std::intptr_t user)
    {
        auto* log = reinterpret_cast<EventLog*>(user);
        const std::lock_guard<std::mutex> lock(log->mutex);
        log->events.push_back(event);
    }
    std::vector<int> Events()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    void Clear()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        events.clear();
    }
    // The callback gets this address back as its user value, so the log must outlive the
    // registration.
    std::intptr_t User() { return reinterpret_cast<std::intptr_t>(this); }

    std::mutex mutex;
    std::vector<int> events;
};

} // namespace player_test
