/*
 * Receives the device's datagrams on one thread and turns them into published frames. Start checks
 * the addresses, binds the socket, sends a keep-alive and starts Run. Run polls the socket, the
 * stop eventfd and the hand-off's descriptor, and passes each accepted datagram to the assembler,
 * which writes into the sender's write slot. A finished frame is published and the assembler gets
 * the next slot. Stop wakes the thread through the eventfd and joins it before the descriptors are
 * closed.
 */
#include "WallStreamReceiver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned kBatch = 64;
// One more byte than the stream's largest datagram, so that a longer one shows as truncated.
constexpr std::size_t kSlotBytes = wallstream::kDatagramBytes + 1;

} // namespace

WallStreamReceiver::WallStreamReceiver(handoff::HandOffSender& sender,
                                       std::function<void()> onFrame)
    : m_sender(sender), m_onFrame(std::move(onFrame))
{}

WallStreamReceiver::~WallStreamReceiver()
{
    // Destroying a std::thread that is still joinable ends the program, so the thread is joined
    // here first.
    Stop();
}

std::string WallStreamReceiver::Start(int localPort, const std::string& localAddress,
                                      const std::string& remoteAddress)
{
    if (m_running) {
        return {};
    }
    // Done before the thread exists, so nothing is being counted or assembled meanwhile.
    m_counters.Reset();
    m_assembler.Reset();
    in_addr local{};
    in_addr remote{};
    if (::inet_pton(AF_INET, localAddress.c_str(), &local) != 1) {
        return "not an IPv4 address: " + localAddress;
    }
    if (::inet_pton(AF_INET, remoteAddress.c_str(), &remote) != 1) {
        return "not an IPv4 address: " + remoteAddress;
    }
    m_remote = remote.s_addr;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::string("socket: ") + std::strerror(errno);
    }
    sockaddr_in bindTo{};
    bindTo.sin_family = AF_INET;
    bindTo.sin_port = htons(std::uint16_t(localPort));
    bindTo.sin_addr = local;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&bindTo), sizeof bindTo) != 0) {
        // The text is built before close, which may overwrite errno.
        const std::string error =
            "bind " + localAddress + ":" + std::to_string(localPort) + ": " + std::strerror(errno);
        ::close(fd);
        return error;
    }
    sockaddr_in bound{};
    socklen_t boundLength = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLength);
    // Read back from the socket because local port 0 lets the kernel choose one.
    m_boundPort = ntohs(bound.sin_port);
    // SO_RCVBUF is capped at net.core.rmem_max; SO_RCVBUFFORCE passes it with CAP_NET_ADMIN.
    // The kernel reports twice the size asked (its bookkeeping share).
    const int wanted = wallstream::kReceiveBufferBytes;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &wanted, sizeof wanted);
    socklen_t length = sizeof m_granted;
    ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_granted, &length);
    m_bufferNote = "SO_RCVBUF";
    // The doubled report is compared with 2 x 4 194 304 = 8 388 608. With a cap of 212 992, say,
    // the kernel reports 425 984, so the forcing call is tried.
    if (m_granted < 2 * wanted) {
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &wanted, sizeof wanted) == 0) {
            length = sizeof m_granted;
            ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_granted, &length);
            m_bufferNote = "SO_RCVBUFFORCE";
        } else {
            m_bufferNote =
                std::string("SO_RCVBUF (SO_RCVBUFFORCE refused: ") + std::strerror(errno) + ")";
        }
    }
    m_fd = fd;
    m_stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Set before KeepAlive, which sends nothing while this is false.
    m_running = true;
    KeepAlive();
    m_assembler.SetBuffer(m_sender.WriteSlot());
    m_thread = std::thread([this] { Run(); });
    return {};
}

void WallStreamReceiver::Stop()
{
    // Still true when Run has returned by itself, so that thread is joined and its descriptors
    // closed here too. Not to be called from onFrame: the thread would join itself.
    if (!m_running) {
        return;
    }
    m_running = false;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stopFd, &one, sizeof one);
    // Run must be over before the closes, or it could poll a descriptor number already reused.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    ::close(m_fd);
    ::close(m_stopFd);
    m_fd = -1;
    m_stopFd = -1;
}

void WallStreamReceiver::KeepAlive()
{
    if (!m_running || m_fd < 0) {
        return;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(wallstream::kDevicePort);
    // Already in network order from inet_pton, so it is not swapped again.
    to.sin_addr.s_addr = m_remote;
    ::sendto(m_fd, wallstream::kKeepAlive.data(), wallstream::kKeepAlive.size(), MSG_NOSIGNAL,
             reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void WallStreamReceiver::Run()
{
    std::vector<std::uint8_t> buffers(kBatch * kSlotBytes);
    std::vector<mmsghdr> messages(kBatch);
    std::vector<iovec> vectors(kBatch);
    std::vector<sockaddr_in> sources(kBatch);
    for (unsigned i = 0; i < kBatch; ++i) {
        vectors[i] = {buffers.data() + i * kSlotBytes, kSlotBytes};
    }
    for (;;) {
        // Rebuilt on each pass, so a changed hand-off descriptor is picked up after a second at
        // the latest. After EINTR the zero revents lead back here.
        pollfd fds[3] = {{m_fd, POLLIN, 0}, {m_stopFd, POLLIN, 0}, {m_sender.Fd(), POLLIN, 0}};
        const nfds_t count = m_sender.Fd() >= 0 ? 3 : 2;
        if (::poll(fds, count, 1000) < 0 && errno != EINTR) {
            return;
        }
        if (fds[1].revents != 0) {
            return;
        }
        if (count == 3 && fds[2].revents != 0) {
            m_sender.Pump();
            if ((fds[2].revents & (POLLHUP | POLLERR)) != 0) {
                m_sender.Pump();
            }
            if (m_sender.PeerClosed()) {
                return;
            }
        }
        if ((fds[0].revents & POLLIN) == 0) {
            continue;
        }
        for (unsigned i = 0; i < kBatch; ++i) {
            // recvmmsg overwrites the name length and flags, so the headers are set afresh for
            // each batch.
            messages[i] = {};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
            messages[i].msg_hdr.msg_name = &sources[i];
            messages[i].msg_hdr.msg_namelen = sizeof(sockaddr_in);
        }
        const int got = ::recvmmsg(m_fd, messages.data(), kBatch, MSG_DONTWAIT, nullptr);
        // A failed read gives -1, and the loop body is skipped.
        for (int i = 0; i < got; ++i) {
            const std::size_t size = messages[i].msg_len;
            // Only the address is compared; the sender's port may be any.
            if (sources[i].sin_family != AF_INET || sources[i].sin_addr.s_addr != m_remote) {
                m_counters.foreignDatagrams.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
            // A 1537-byte datagram just fills its slot without MSG_TRUNC and is caught by its
            // size; a longer one carries the flag.
            if ((messages[i].msg_hdr.msg_flags & MSG_TRUNC) != 0 ||
                size > wallstream::kDatagramBytes) {
                m_counters.droppedDatagrams.fetch_add(1, std::memory_order_relaxed);
                continue;
            }
            const std::span<const std::uint8_t> datagram(buffers.data() + i * kSlotBytes, size);
            if (m_assembler.OnDatagram(datagram) == wallstream::Step::Publish) {
                if (m_sender.Publish(wallstream::kFrameWidth, wallstream::kFrameHeight)) {
                    m_counters.displayedFrames.fetch_add(1, std::memory_order_relaxed);
                    if (m_onFrame) {
                        m_onFrame();
                    }
                }
                // Needed whether or not Publish succeeded. A withheld frame does not come here, so
                // the next frame overwrites it in the same slot.
                m_assembler.SetBuffer(m_sender.WriteSlot());
            }
        }
    }
}
