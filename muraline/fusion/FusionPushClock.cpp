/*
 * Backs the push clock with std::chrono::steady_clock and a condition variable's timed wait,
 * through one shared instance that is made on first use.
 */
#include "fusion/FusionPushClock.h"

namespace {

class SteadyPushClock final : public FusionPushClock
{
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                   TimePoint deadline) override
    {
        wake.wait_until(lock, deadline);
    }
};

} // namespace

FusionPushClock& FusionPushClock::Steady()
{
    static SteadyPushClock clock;
    return clock;
}
