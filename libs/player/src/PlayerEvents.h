#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <utility>

namespace zr::player {

using EventCallback = void (*)(int event, std::intptr_t user);

// The events a player delivers and to whom. Callbacks run holding the player's lock, which the
// thread running them may take again (a callback may attach or detach events of its player).
class PlayerEvents
{
public:
    // 1 when newly attached / added, 0 when it already was.
    int Attach(int event);
    // True when the event was attached.
    bool Detach(int event);
    bool IsAttached(int event) const;
    int AddCallback(EventCallback callback, std::intptr_t user);
    int DelCallback(EventCallback callback, std::intptr_t user);
    // The second set is registered only; no event reaches it.
    int AddCallbackEx(EventCallback callback, std::intptr_t user);
    int DelCallbackEx(EventCallback callback, std::intptr_t user);

    // Calls every callback of the first set once, when the event is attached.
    void Emit(int event) const;

private:
    using Pair = std::pair<EventCallback, std::intptr_t>;

    mutable std::recursive_mutex m_lock;
    std::set<int> m_attached;
    std::set<Pair> m_callbacks;
    std::set<Pair> m_callbacksEx;
};

} // namespace zr::player
