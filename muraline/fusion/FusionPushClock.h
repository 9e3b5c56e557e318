#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// The time a fusion push is paced by. The worker asks it for the time and waits on it for a
// deadline; tests give the worker one whose time moves only when it is waited on.
class FusionPushClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~FusionPushClock() = default;

    virtual TimePoint Now() const = 0;
    // Waits on wake (lock held) until deadline at most; may return earlier (a wake-up, or a
    // spurious one): the caller checks the time again.
    virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                           TimePoint deadline) = 0;

    // The machine's monotonic clock.
    static FusionPushClock& Steady();
};
