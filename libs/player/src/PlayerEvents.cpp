/*
 * Holds the attached event numbers and the callback pairs of a player, and calls the callbacks for
 * attached events. One recursive lock guards it all, so a callback may attach, detach or
 * unregister from inside Emit.
 */
#include "PlayerEvents.h"

#include <vector>

namespace zr::player {

int PlayerEvents::Attach(int event)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_attached.insert(event).second ? 1 : 0;
}

bool PlayerEvents::Detach(int event)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    // True only when the event was attached, which lets Player::DetachEvent keep its timer users
    // balanced.
    return m_attached.erase(event) > 0;
}

bool PlayerEvents::IsAttached(int event) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_attached.count(event) > 0;
}

int PlayerEvents::AddCallback(EventCallback callback, std::intptr_t user)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    // The pair is the key: one function with two user values is registered twice and called twice.
    return m_callbacks.emplace(callback, user).second ? 1 : 0;
}

int PlayerEvents::DelCallback(EventCallback callback, std::intptr_t user)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_callbacks.erase({callback, user});
    // Also 1 when the pair was not registered.
    return 1;
}

int PlayerEvents::AddCallbackEx(EventCallback callback, std::intptr_t user)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_callbacksEx.emplace(callback, user).second ? 1 : 0;
}

int PlayerEvents::DelCallbackEx(EventCallback callback, std::intptr_t user)
{
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_callbacksEx.erase({callback, user});
    return 1;
}

void PlayerEvents::Emit(int event) const
{
    // Held during the callbacks, so DelCallback on another thread waits until this round is over.
    const std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_attached.count(event) == 0) {
        return;
    }
    // A callback may change the set it is called from; each pair present now is called once.
    const std::vector<Pair> receivers(m_callbacks.begin(), m_callbacks.end());
    for (const auto& [callback, user] : receivers) {
        if (callback != nullptr) {
            callback(event, user);
        }
    }
}

} // namespace zr::player
