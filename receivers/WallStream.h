#pragma once

// The device's UDP wall stream: datagrams of at most 1536 bytes; type 1 is the
// command packet that ends a frame, type 2 a data packet with a big-endian u24 offset and u16
// length followed by the payload. They fill 320 x 1920 frames of 3-byte pixels.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

namespace wallstream {

inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 1920;
inline constexpr std::uint32_t kFrameBytes = kFrameWidth * kFrameHeight * 3; // 1 843 200
inline constexpr std::size_t kDatagramBytes = 1536;
inline constexpr std::size_t kHeaderBytes = 6;
inline constexpr std::uint16_t kDevicePort = 6868;
inline constexpr std::array<std::uint8_t, 4> kKeepAlive = {0xA1, 0xB2, 0xC3, 0xD4};
inline constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;

// The counters the wallfeed window shows, plus the malformed datagrams dropped. Written by the
// receive thread, read by the window's timer.
struct Counters
{
    std::atomic<std::uint64_t> dataPackets{0};
    std::atomic<std::uint64_t> commandPackets{0};
    std::atomic<std::uint64_t> goodFrames{0};
    std::atomic<std::uint64_t> badFrames{0};
    std::atomic<std::uint64_t> displayedFrames{0};
    // Data packets whose stated length is more than their payload, whose offset + length passes
    // the frame, or shorter than their header; and longer datagrams than 1536 bytes.
    std::atomic<std::uint64_t> droppedDatagrams{0};
    // Datagrams from another address than the device's.
    std::atomic<std::uint64_t> foreignDatagrams{0};

    void Reset();
};

// The header of a data packet (type 2).
struct DataPacket
{
    std::uint32_t offset = 0;
    std::uint16_t length = 0;
    std::span<const std::uint8_t> payload; // exactly length bytes
};

enum class ParseResult
{
    Data,
    Command,
    Ignored,
    Dropped
};

// Reads one datagram. Data: *packet is filled. Dropped: a data packet whose length or offset
// does not fit (see Counters::droppedDatagrams) or a datagram over 1536 bytes. Ignored: an empty
// datagram or another type.
ParseResult ParseDatagram(std::span<const std::uint8_t> datagram, DataPacket* packet);

// The bytes of a data packet's header (for senders and tests).
std::array<std::uint8_t, kHeaderBytes> DataHeader(std::uint32_t offset, std::uint16_t length);

// What a datagram did to the frame being assembled.
enum class Step
{
    None,     // nothing finished
    Publish,  // a frame is finished and may be handed off
    Withheld, // a frame is finished but not handed off (broken, with discard on)
};

// Assembles the datagrams into the frame buffer it is given (the back buffer that the receive
// thread fills while the last whole frame is handed off). One thread.
class Assembler
{
public:
    explicit Assembler(Counters& counters) : m_counters(counters) {}

    // The frame buffer the next data packets go into, kFrameBytes long. A frame that stops short
    // leaves the buffer's other bytes as they were.
    void SetBuffer(std::uint8_t* buffer) { m_buffer = buffer; }
    // Start: unsynchronised until the first command packet.
    void Reset();

    Step OnDatagram(std::span<const std::uint8_t> datagram);
    // A datagram that was refused before parsing (too long, foreign) breaks nothing but counts.
    void SetDiscardBadFrames(bool discard) { m_discard = discard; }
    bool DiscardBadFrames() const { return m_discard; }

    bool Synchronised() const { return m_synchronised; }
    bool Broken() const { return m_broken; }

private:
    Counters& m_counters;
    std::uint8_t* m_buffer = nullptr;
    bool m_synchronised = false;
    bool m_broken = false;
    std::atomic<bool> m_discard{true};
    std::uint32_t m_previousOffset = 0;
    std::uint32_t m_previousLength = 0;
};

} // namespace wallstream
