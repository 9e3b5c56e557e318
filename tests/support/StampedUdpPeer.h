#pragma once

#include "SpinEventLoop.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

// A UDP peer on 127.0.0.1 at a port the system chose that keeps every datagram with the time the
// kernel took it in. The kernel's stamp does not wait for the event loop, so gaps between
// datagrams hold on a loaded machine too.
class StampedUdpPeer
{
public:
    struct Datagram
    {
        QByteArray bytes;
        std::int64_t atUs; // microseconds, of the kernel's real-time clock
    };

    StampedUdpPeer()
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int on = 1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        const bool ready =
            m_socket >= 0 &&
            ::setsockopt(m_socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof(on)) == 0 &&
            ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        EXPECT_TRUE(ready) << "no UDP socket on 127.0.0.1";
        m_port = ready ? ntohs(address.sin_port) : 0;
        if (ready) {
            m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Drain(); });
        }
    }
    ~StampedUdpPeer()
    {
        m_notifier.reset();
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }
    StampedUdpPeer(const StampedUdpPeer&) = delete;
    StampedUdpPeer& operator=(const StampedUdpPeer&) = delete;

    quint16 Port() const { return m_port; }

    // Waits (bounded) until count datagrams came.
    bool Received(std::size_t count)
    {
        return SpinEventLoop([&] { return received.size() >= count; }, 10000);
    }

    // The kernel's real-time clock now, on the scale of Datagram::atUs.
    static std::int64_t NowUs()
    {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return std::int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    }

    // Sends bytes as one datagram to where the last datagram came from; false before any came.
    bool Answer(const QByteArray& bytes) const
    {
        return m_sender.sin_port != 0 &&
               ::sendto(m_socket, bytes.constData(), std::size_t(bytes.size()), 0,
                        reinterpret_cast<const sockaddr*>(&m_sender),
                        sizeof(m_sender)) == ssize_t(bytes.size());
    }

    std::vector<Datagram> received;

private:
    void Drain()
    {
        constexpr std::size_t kLargest = 65536;
        std::vector<char> buffer(kLargest);
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
        for (int bounded = 0; bounded < 100000; ++bounded) {
            iovec part{buffer.data(), buffer.size()};
            msghdr message{};
            sockaddr_in sender{};
            message.msg_name = &sender;
            message.msg_namelen = sizeof(sender);
            message.msg_iov = &part;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof(control);
            const ssize_t size = ::recvmsg(m_socket, &message, 0);
            if (size < 0) {
                return;
            }
            m_sender = sender;
            std::int64_t at = NowUs();
            for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
                 header = CMSG_NXTHDR(&message, header)) {
                if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMPNS) {
                    timespec stamp{};
                    std::memcpy(&stamp, CMSG_DATA(header), sizeof(stamp));
                    at = std::int64_t(stamp.tv_sec) * 1000000 + stamp.tv_nsec / 1000;
                }
            }
            received.push_back({QByteArray(buffer.data(), qsizetype(size)), at});
        }
    }

    int m_socket = -1;
    quint16 m_port = 0;
    sockaddr_in m_sender{};
    std::unique_ptr<QSocketNotifier> m_notifier;
};
