#pragma once

#include <atomic>

// The receivers' 1000 ms tick against the idle seconds since the last frame. The frame side
// resets the count from its thread and the tick counts it up, so the count is atomic. The tests
// drive Tick as their clock.
namespace idle {

// wallfeed: from the sixth idle tick on, each tick sends a keep-alive.
class KeepAliveTicks
{
public:
    void OnFrame() { m_idle.store(0); }
    // One tick; true when it sends a keep-alive.
    bool Tick()
    {
        const bool send = m_idle.load() >= 5;
        m_idle.fetch_add(1);
        return send;
    }
    int Idle() const { return m_idle.load(); }

private:
    std::atomic<int> m_idle{0};
};

// streamtap: the eleventh silent tick restarts the stream, and every eleventh after it.
class RestartTicks
{
public:
    void OnFrame() { m_idle.store(0); }
    // One tick; true when it restarts the stream.
    bool Tick()
    {
        if (m_idle.load() < 10) {
            m_idle.fetch_add(1);
            return false;
        }
        m_idle.store(0);
        return true;
    }
    int Idle() const { return m_idle.load(); }

private:
    std::atomic<int> m_idle{0};
};

} // namespace idle
