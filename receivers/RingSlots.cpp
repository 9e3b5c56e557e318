/*
 * Keeps the state of each ring slot, so that the writer has a slot of its own while the reader
 * holds others. Finish and Freed return the slot to announce, already marked WithReader; sending
 * the notice is up to the caller.
 */
#include "RingSlots.h"

#include <algorithm>

namespace handoff {

// The limit is 1 for 3 slots and 6 for 8. Slot 0 starts as the write slot, matching m_write.
RingSlots::RingSlots(std::uint32_t slotCount)
    : m_state(std::max<std::uint32_t>(slotCount, 2), State::Free),
      m_limit(std::max<std::uint32_t>(slotCount, 3) - 2)
{
    m_state[0] = State::Writing;
}

std::uint32_t RingSlots::InFlight() const
{
    return std::uint32_t(std::count(m_state.begin(), m_state.end(), State::WithReader));
}

std::optional<std::uint32_t> RingSlots::TakeFree()
{
    for (std::uint32_t i = 0; i < m_state.size(); ++i) {
        if (m_state[i] == State::Free) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> RingSlots::Finish()
{
    const std::uint32_t finished = m_write;
    std::optional<std::uint32_t> notify;
    // With 3 slots: frame 0 is sent, frame 1 waits, and finishing slot 2 drops frame 1 and makes 2
    // wait. Freed(0) then returns 2.
    if (InFlight() < m_limit && !m_waiting) {
        m_state[finished] = State::WithReader;
        notify = finished;
    } else {
        if (m_waiting) {
            // The oldest frame that has not been sent gives way to the newer one.
            m_state[*m_waiting] = State::Free;
            ++m_dropped;
        }
        m_state[finished] = State::Waiting;
        m_waiting = finished;
    }
    const std::optional<std::uint32_t> next = TakeFree();
    // With the limit of slotCount - 2 a free slot always remains.
    m_write = next.value_or(finished);
    m_state[m_write] = State::Writing;
    if (!next) {
        m_waiting.reset();
    }
    return notify;
}

std::optional<std::uint32_t> RingSlots::Freed(std::uint32_t slot, bool* known)
{
    const bool ours = slot < m_state.size() && m_state[slot] == State::WithReader;
    if (known != nullptr) {
        *known = ours;
    }
    // An answer out of range or given twice changes nothing.
    if (!ours) {
        return std::nullopt;
    }
    m_state[slot] = State::Free;
    if (m_waiting && InFlight() < m_limit) {
        const std::uint32_t waiting = *m_waiting;
        m_waiting.reset();
        m_state[waiting] = State::WithReader;
        return waiting;
    }
    return std::nullopt;
}

} // namespace handoff
