#pragma once

#include "WallStream.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// One wall-stream frame as the device sends it: the mark that ends the previous frame, then the
// frame's pieces of 1530 bytes, each filled with the low byte of its offset. Built once, sent as
// often as a bench likes.
class WallStreamFrame
{
public:
    WallStreamFrame()
    {
        m_packets.push_back({1});
        for (std::uint32_t offset = 0; offset < wallstream::kFrameBytes; offset += 1530) {
            const std::uint32_t length =
                std::min<std::uint32_t>(1530, wallstream::kFrameBytes - offset);
            const auto header = wallstream::DataHeader(offset, std::uint16_t(length));
            std::vector<std::uint8_t> packet(header.begin(), header.end());
            packet.resize(6 + length, std::uint8_t(offset));
            m_packets.push_back(std::move(packet));
        }
        m_vectors.resize(m_packets.size());
        m_messages.resize(m_packets.size());
        for (std::size_t i = 0; i < m_packets.size(); ++i) {
            m_vectors[i] = {m_packets[i].data(), m_packets[i].size()};
            m_messages[i] = {};
            m_messages[i].msg_hdr.msg_iov = &m_vectors[i];
            m_messages[i].msg_hdr.msg_iovlen = 1;
        }
    }

    WallStreamFrame(const WallStreamFrame&) = delete;
    WallStreamFrame& operator=(const WallStreamFrame&) = delete;

    // Sends every datagram on the connected socket fd, 64 at a time, waiting briefly while the
    // socket's buffer is full; stops early once stop(), when given, holds.
    void Send(int fd, const std::function<bool()>& stop = {})
    {
        std::size_t at = 0;
        while (at < m_messages.size() && !(stop && stop())) {
            const int sent =
                ::sendmmsg(fd, m_messages.data() + at,
                           unsigned(std::min<std::size_t>(64, m_messages.size() - at)), 0);
            if (sent <= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                continue;
            }
            at += std::size_t(sent);
        }
    }

private:
    std::vector<std::vector<std::uint8_t>> m_packets;
    std::vector<iovec> m_vectors;
    std::vector<mmsghdr> m_messages;
};
