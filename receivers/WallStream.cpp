/*
 * Reads the datagrams of a picture stream and puts the pieces together in a frame buffer.
 * ParseDatagram sorts and checks a datagram, and Assembler::OnDatagram copies data pieces that
 * follow on from each other until a command ends the frame. The counters are atomic and record
 * what came of the datagrams and frames.
 */
#include "WallStream.h"

#include <algorithm>
#include <cstring>

namespace wallstream {

void Counters::Reset()
{
    for (std::atomic<std::uint64_t>* counter :
         {&dataPackets, &commandPackets, &goodFrames, &badFrames, &displayedFrames,
          &droppedDatagrams, &foreignDatagrams}) {
        counter->store(0);
    }
}

ParseResult ParseDatagram(std::span<const std::uint8_t> datagram, DataPacket* packet)
{
    if (datagram.empty()) {
        return ParseResult::Ignored;
    }
    if (datagram.size() > kDatagramBytes) {
        return ParseResult::Dropped;
    }
    switch (datagram[0]) {
    case 1:
        return ParseResult::Command;
    case 2:
        break;
    default:
        return ParseResult::Ignored;
    }
    // A command needs no more than its first byte; the full header is asked of data alone. This
    // check also keeps the subtraction of kHeaderBytes below from wrapping.
    if (datagram.size() < kHeaderBytes) {
        return ParseResult::Dropped;
    }
    // Big-endian, 24 bits: the bytes 1, 2, 3 give 65536 + 512 + 3 = 66051.
    const std::uint32_t offset =
        (std::uint32_t{datagram[1]} << 16) | (std::uint32_t{datagram[2]} << 8) | datagram[3];
    const std::uint16_t length = std::uint16_t((datagram[4] << 8) | datagram[5]);
    // A stated length above the payload really carried, or a piece that would pass the frame's
    // end, is dropped rather than cut: either would write bytes the device never sent.
    if (length > datagram.size() - kHeaderBytes || std::uint64_t{offset} + length > kFrameBytes) {
        return ParseResult::Dropped;
    }
    packet->offset = offset;
    packet->length = length;
    // A view into the datagram, valid only as long as the caller's buffer; bytes after the stated
    // length are left out.
    packet->payload = datagram.subspan(kHeaderBytes, length);
    return ParseResult::Data;
}

// The reverse of the parsing above: offset 1024 and length 512 give 2, 0, 4, 0, 2, 0. Offset bits
// above the 24th are lost.
std::array<std::uint8_t, kHeaderBytes> DataHeader(std::uint32_t offset, std::uint16_t length)
{
    return {2,
            std::uint8_t(offset >> 16),
            std::uint8_t(offset >> 8),
            std::uint8_t(offset),
            std::uint8_t(length >> 8),
            std::uint8_t(length)};
}

void Assembler::Reset()
{
    m_synchronised = false;
    m_broken = false;
    m_previousOffset = 0;
    m_previousLength = 0;
}

Step Assembler::OnDatagram(std::span<const std::uint8_t> datagram)
{
    DataPacket packet;
    switch (ParseDatagram(datagram, &packet)) {
    case ParseResult::Ignored:
        return Step::None;
    case ParseResult::Dropped:
        m_counters.droppedDatagrams.fetch_add(1, std::memory_order_relaxed);
        if (!datagram.empty() && datagram[0] == 2) {
            m_counters.dataPackets.fetch_add(1, std::memory_order_relaxed);
            // The frame lost that piece.
            if (m_synchronised) {
                m_broken = true;
            }
        }
        return Step::None;
    case ParseResult::Data:
        m_counters.dataPackets.fetch_add(1, std::memory_order_relaxed);
        // Pieces before the first command belong to a frame whose start was missed. After a break,
        // the rest of the frame is counted but not copied.
        if (!m_synchronised || m_broken) {
            return Step::None;
        }
        // Both values are 0 after a command, so a frame must begin at offset 0. After a piece at
        // 1000 with length 500, only 1500 fits. The second test turns away an empty piece placed
        // exactly at the frame's end, which ParseDatagram lets through.
        if (packet.offset == m_previousOffset + m_previousLength && packet.offset < kFrameBytes) {
            m_previousOffset = packet.offset;
            m_previousLength = packet.length;
            if (m_buffer != nullptr && packet.length > 0) {
                std::memcpy(m_buffer + packet.offset, packet.payload.data(), packet.length);
            }
        } else {
            m_broken = true;
        }
        return Step::None;
    case ParseResult::Command:
        break;
    }
    m_counters.commandPackets.fetch_add(1, std::memory_order_relaxed);
    // The first command only marks where a frame starts, so it counts neither as good nor as bad.
    if (!m_synchronised) {
        m_synchronised = true;
        m_previousOffset = 0;
        m_previousLength = 0;
        m_broken = false;
        return Step::None;
    }
    const bool broken = m_broken;
    (broken ? m_counters.badFrames : m_counters.goodFrames).fetch_add(1, std::memory_order_relaxed);
    m_previousOffset = 0;
    m_previousLength = 0;
    m_broken = false;
    // A broken frame is withheld only when m_discard is set; otherwise it is published with the
    // missing parts unwritten.
    return (!broken || !m_discard) ? Step::Publish : Step::Withheld;
}

} // namespace wallstream
