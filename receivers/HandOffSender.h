#pragma once

#include "FrameHandOff.h"
#include "RingSlots.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace handoff {

// The receiver's end of the hand-off: connects to the main program's socket, passes the ring
// once and then sends a notice per finished frame. Used from one thread (the receiver's receive
// or decode thread); PeerClosed may be read from any thread.
class HandOffSender
{
public:
    HandOffSender() = default;
    ~HandOffSender();
    HandOffSender(const HandOffSender&) = delete;
    HandOffSender& operator=(const HandOffSender&) = delete;

    // Connects to the socket named name and passes a ring of slotCount slots of slotBytes.
    // Returns an empty text, or what failed (the call and errno).
    std::string Connect(const std::string& name, std::uint32_t slotBytes,
                        std::uint32_t slotCount = kRingSlots);
    bool IsConnected() const { return m_fd >= 0; }
    // The socket, for poll (readable: answers or the peer's close).
    int Fd() const { return m_fd; }

    // The slot the next frame is written into (slotBytes long); null when not connected.
    std::uint8_t* WriteSlot();
    std::uint32_t SlotBytes() const { return m_slotBytes; }

    // The frame in the write slot is finished: notice now or wait for a freed slot (the oldest
    // waiting frame is dropped and counted). False when the peer is gone.
    bool Publish(std::uint32_t width, std::uint32_t height);

    // Reads the answers that arrived (non-blocking); notes the peer's close.
    void Pump();
    // Waits up to timeoutMs for answers or the close, then pumps.
    void Wait(int timeoutMs);

    bool PeerClosed() const { return m_peerClosed.load(); }
    // Whether the peer has closed, by a look at the socket that reads nothing: safe from another
    // thread than the one that sends (the receivers' tick).
    bool PeerGone() const;
    std::uint64_t Sent() const { return m_sent; }
    std::uint64_t Dropped() const { return m_ring ? m_ring->Dropped() : 0; }
    std::uint32_t InFlight() const { return m_ring ? m_ring->InFlight() : 0; }

    void Close();

private:
    bool SendNotice(std::uint32_t slot);

    int m_fd = -1;
    std::uint8_t* m_map = nullptr;
    std::size_t m_mapBytes = 0;
    std::uint32_t m_slotBytes = 0;
    std::optional<RingSlots> m_ring;
    // The size of each frame waiting or with the reader, by slot.
    std::uint32_t m_width[8]{};
    std::uint32_t m_height[8]{};
    std::atomic<bool> m_peerClosed{false};
    std::uint64_t m_sent = 0;
};

} // namespace handoff
