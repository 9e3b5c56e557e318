/*
 * Writes frames into shared memory and tells the reader by socket which slot to look at. Connect
 * creates the ring and passes its descriptor; after that the caller fills WriteSlot and calls
 * Publish, which sends a notice or leaves the frame waiting in RingSlots. Pump reads the slots
 * that come back and sends the waiting frame when one makes room for it.
 */
#include "HandOffSender.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace handoff {

namespace {

std::string Failed(const char* call)
{
    return std::string(call) + ": " + std::strerror(errno);
}

} // namespace

HandOffSender::~HandOffSender()
{
    Close();
}

void HandOffSender::Close()
{
    if (m_map != nullptr) {
        ::munmap(m_map, m_mapBytes);
        m_map = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_ring.reset();
}

std::string HandOffSender::Connect(const std::string& name, std::uint32_t slotBytes,
                                   std::uint32_t slotCount)
{
    Close();
    m_peerClosed = false;
    // RingSlots needs three slots to have one being written, one waiting and one with the reader;
    // m_width and m_height have room for eight.
    if (slotCount < 3 || slotCount > 8 || slotBytes < 1 || slotBytes > kMaxSlotBytes) {
        return "ring size out of range";
    }
    sockaddr_un address{};
    socklen_t length = 0;
    if (!AbstractAddress(name, &address, &length)) {
        return "not a socket name: " + name;
    }
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return Failed("socket");
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const std::string error = Failed("connect");
        ::close(fd);
        return error;
    }
    const int memfd = ::memfd_create("muraline-frames", MFD_CLOEXEC);
    if (memfd < 0) {
        const std::string error = Failed("memfd_create");
        ::close(fd);
        return error;
    }
    const std::size_t bytes = std::size_t(slotBytes) * slotCount;
    if (::ftruncate(memfd, off_t(bytes)) != 0) {
        const std::string error = Failed("ftruncate");
        ::close(memfd);
        ::close(fd);
        return error;
    }
    void* map = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, memfd, 0);
    if (map == MAP_FAILED) {
        const std::string error = Failed("mmap");
        ::close(memfd);
        ::close(fd);
        return error;
    }
    RingSetup setup;
    setup.slotCount = slotCount;
    setup.slotBytes = slotBytes;
    // The descriptor travels with the set-up, and the mapping made above does not depend on it, so
    // memfd can be closed straight after.
    const ssize_t sent = SendSetup(fd, setup, memfd);
    ::close(memfd);
    if (sent != ssize_t(sizeof setup)) {
        const std::string error = Failed("sendmsg");
        ::munmap(map, bytes);
        ::close(fd);
        return error;
    }
    // Members are set once nothing more can fail, so a failed Connect leaves the sender
    // unconnected.
    m_fd = fd;
    m_map = static_cast<std::uint8_t*>(map);
    m_mapBytes = bytes;
    m_slotBytes = slotBytes;
    m_ring.emplace(slotCount);
    m_sent = 0;
    return {};
}

std::uint8_t* HandOffSender::WriteSlot()
{
    if (m_map == nullptr) {
        return nullptr;
    }
    // Publish moves the write slot on, so the pointer must be fetched again for the next frame.
    return m_map + std::size_t(m_ring->WriteSlot()) * m_slotBytes;
}

bool HandOffSender::SendNotice(std::uint32_t slot)
{
    FrameNotice notice;
    notice.slot = slot;
    notice.width = m_width[slot];
    notice.height = m_height[slot];
    notice.bytes = notice.width * notice.height * 3;
    const auto bytes = EncodeNotice(notice);
    // The socket itself is blocking, hence MSG_DONTWAIT. A full buffer is treated like a lost
    // peer: sending stops until the next Connect.
    const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent != ssize_t(bytes.size())) {
        m_peerClosed = true;
        return false;
    }
    ++m_sent;
    return true;
}

bool HandOffSender::Publish(std::uint32_t width, std::uint32_t height)
{
    if (m_fd < 0 || m_peerClosed) {
        return false;
    }
    // Counted in 64 bits, since 65536 x 65536 would come out as 0 in 32. A frame too large for the
    // slot also returns false, and the write slot stays as it was.
    if (std::uint64_t{width} * height * 3 > m_slotBytes) {
        return false;
    }
    // Answers are taken in first: a slot freed by now lets an older waiting frame go out before
    // this one, or this one go at once.
    Pump();
    const std::uint32_t slot = m_ring->WriteSlot();
    // Kept by slot, because Pump may send this frame's notice much later.
    m_width[slot] = width;
    m_height[slot] = height;
    if (const std::optional<std::uint32_t> notify = m_ring->Finish()) {
        return SendNotice(*notify);
    }
    return !m_peerClosed;
}

void HandOffSender::Pump()
{
    while (m_fd >= 0 && !m_peerClosed) {
        std::uint32_t answer = 0;
        const ssize_t got = ::recv(m_fd, &answer, sizeof answer, MSG_DONTWAIT);
        if (got == 0) {
            m_peerClosed = true;
            return;
        }
        if (got < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                m_peerClosed = true;
            }
            return;
        }
        if (got != ssize_t(sizeof answer)) {
            continue;
        }
        if (const std::optional<std::uint32_t> notify = m_ring->Freed(answer)) {
            // The result can be ignored: a failed send sets m_peerClosed, which ends the loop.
            SendNotice(*notify);
        }
    }
}

bool HandOffSender::PeerGone() const
{
    if (m_fd < 0 || m_peerClosed) {
        return true;
    }
    pollfd p{m_fd, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void HandOffSender::Wait(int timeoutMs)
{
    if (m_fd < 0) {
        return;
    }
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) > 0) {
        // On a hang-up with data still to read, Pump goes first and finds the close itself when
        // recv returns 0.
        if ((p.revents & (POLLHUP | POLLERR)) != 0 && (p.revents & POLLIN) == 0) {
            m_peerClosed = true;
            return;
        }
        Pump();
    }
}

} // namespace handoff
