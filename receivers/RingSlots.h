#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace handoff {

// Which slot of the ring the receiver writes, which finished frame waits, and which slots the
// main program holds. The receiver always has one slot to write; at most slotCount - 2 frames are
// with the main program, so a finished frame that cannot be sent yet waits in a slot of its own,
// and when another frame finishes meanwhile the waiting (oldest) one is dropped and counted.
class RingSlots
{
public:
    explicit RingSlots(std::uint32_t slotCount);

    // The slot the source writes its next frame into.
    std::uint32_t WriteSlot() const { return m_write; }

    // The frame in the write slot is finished. Returns the slot to notify now, if any (the frame
    // may instead wait for a freed slot); the write slot moves on to a free slot.
    std::optional<std::uint32_t> Finish();
    // The main program freed slot. Returns the waiting frame's slot to notify now, if any. A slot
    // that is not with the main program is ignored (false in *known when given).
    std::optional<std::uint32_t> Freed(std::uint32_t slot, bool* known = nullptr);

    std::uint64_t Dropped() const { return m_dropped; }
    std::uint32_t InFlight() const;
    std::uint32_t SlotCount() const { return std::uint32_t(m_state.size()); }

private:
    enum class State
    {
        Free,
        Writing,
        Waiting,
        WithReader
    };
    std::optional<std::uint32_t> TakeFree();

    std::vector<State> m_state;
    std::uint32_t m_write = 0;
    std::optional<std::uint32_t> m_waiting;
    std::uint32_t m_limit = 1;
    std::uint64_t m_dropped = 0;
};

} // namespace handoff
