/*
 * Takes finished frames from other processes over a Unix socket and shared memory. Accept checks a
 * connecting process and gives it a Peer; Read takes its ring set-up first and notices after that,
 * and passes the pixels to the sink without copying them. The peer and its holds share a PeerLink,
 * through which GiveBack clears a slot's bit and returns the slot. A closed peer is only marked;
 * Prune removes it later, from the event loop or at the end of PollOnce.
 */
#include "HandOffListener.h"

#include <QDebug>
#include <QSocketNotifier>

#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

namespace handoff {

namespace {

// A peer's mapped ring. Shared by the peer and every hold of one of its slots: it is unmapped
// when the last of them goes, so that a held picture stays readable after its receiver ended.
struct RingMapping
{
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;

    RingMapping(const std::uint8_t* mapped, std::size_t length) : bytes(mapped), size(length) {}
    ~RingMapping() { ::munmap(const_cast<std::uint8_t*>(bytes), size); }
    RingMapping(const RingMapping&) = delete;
    RingMapping& operator=(const RingMapping&) = delete;
};

// A peer's connection as its holds see it: the socket the freed slots go back on (-1 once the
// peer is closed) and the slots held now, one bit each.
struct PeerLink
{
    int fd = -1;
    std::uint32_t held = 0;
};

// The last copy of a hold went: the slot goes back to the receiver. A failed answer ends the
// connection; the peer's notifier then sees the close.
void GiveBack(const std::weak_ptr<PeerLink>& weak, std::uint32_t slot)
{
    const std::shared_ptr<PeerLink> link = weak.lock();
    if (!link || link->fd < 0) {
        return;
    }
    // With slot 2 and held at 0b0110, the mask takes out 0b0100 and 0b0010 remains. The bit goes
    // before the answer is sent, so the receiver's next notice for this slot finds it clear in
    // Read.
    link->held &= ~(1u << slot);
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE, and with
    // MSG_DONTWAIT a full socket buffer counts as a failure. The socket is shut down, not closed,
    // because Peer still owns the descriptor.
    if (::send(link->fd, &slot, sizeof slot, MSG_NOSIGNAL | MSG_DONTWAIT) != ssize_t(sizeof slot)) {
        ::shutdown(link->fd, SHUT_RDWR);
    }
}

} // namespace

// Read takes a null map to mean that the set-up has not come yet, so ring has a meaning only once
// map is set. Close drops map as well; closed tells the two cases apart.
struct HandOffListener::Peer
{
    qint64 pid = 0;
    std::shared_ptr<PeerLink> link = std::make_shared<PeerLink>();
    std::unique_ptr<QSocketNotifier> notifier;
    std::shared_ptr<const RingMapping> map;
    RingSetup ring;
    bool closed = false;

    int Fd() const { return link->fd; }
    void Close()
    {
        if (notifier) {
            // Possibly inside the notifier's own signal: it goes once the event loop runs.
            notifier->setEnabled(false);
            QObject::disconnect(notifier.get(), nullptr, nullptr, nullptr);
            notifier.release()->deleteLater();
        }
        // Held slots keep the mapping; it goes with the last of them.
        map.reset();
        if (link->fd >= 0) {
            ::close(link->fd);
            // A hold may outlive the peer. With -1 here GiveBack returns early instead of sending
            // a slot number on a descriptor the system has reused.
            link->fd = -1;
        }
        link->held = 0;
        closed = true;
    }
    ~Peer() { Close(); }
};

HandOffListener::HandOffListener(PeerCheck check, FrameSink sink, std::uint64_t cap)
    : m_check(std::move(check)), m_sink(std::move(sink)), m_cap(cap)
{}

HandOffListener::~HandOffListener()
{
    Close();
}

void HandOffListener::Close()
{
    m_notifier.reset();
    m_peers.clear();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

std::string HandOffListener::Listen(const std::string& name)
{
    // The old socket and peers go first, so a failure below leaves the listener closed, with m_fd
    // at -1.
    Close();
    m_name = name.empty() ? MakeSocketName() : name;
    sockaddr_un address{};
    socklen_t length = 0;
    if (!AbstractAddress(m_name, &address, &length)) {
        return "not a socket name: " + m_name;
    }
    // SOCK_SEQPACKET keeps message borders, so one recvmsg in Read gives one set-up or one notice.
    // SOCK_NONBLOCK lets Accept loop until no connection waits.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return std::string("socket: ") + std::strerror(errno);
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(fd, 4) != 0) {
        const std::string error = std::string("bind/listen: ") + std::strerror(errno);
        ::close(fd);
        return error;
    }
    m_fd = fd;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &m_context,
                     [this] { Accept(); });
    return {};
}

int HandOffListener::HeldSlots() const
{
    int held = 0;
    for (const std::unique_ptr<Peer>& peer : m_peers) {
        held += std::popcount(peer->link->held);
    }
    return held;
}

int HandOffListener::PeerCount() const
{
    return int(std::count_if(m_peers.begin(), m_peers.end(),
                             [](const std::unique_ptr<Peer>& p) { return !p->closed; }));
}

void HandOffListener::Accept()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            return;
        }
        auto peer = std::make_unique<Peer>();
        peer->link->fd = fd;
        ucred credentials{};
        socklen_t size = sizeof credentials;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
            Refuse(*peer, "SO_PEERCRED failed");
            continue;
        }
        peer->pid = credentials.pid;
        // Without a check function nobody is let in.
        if (!m_check || !m_check(peer->pid)) {
            Refuse(*peer, "process " + std::to_string(peer->pid) + " was not started by us");
            continue;
        }
        // The raw pointer stays valid when m_peers grows, since the vector moves the unique_ptrs
        // and not the peers. Peer::Close disconnects the notifier before the peer is freed.
        Peer* raw = peer.get();
        peer->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(peer->notifier.get(), &QSocketNotifier::activated, &m_context,
                         [this, raw] { Read(*raw); });
        m_peers.push_back(std::move(peer));
    }
}

void HandOffListener::Refuse(Peer& peer, const std::string& why)
{
    ++m_refused;
    m_lastRefusal = why;
    qWarning().noquote() << "frame hand-off from process" << peer.pid
                         << "refused:" << QString::fromStdString(why)
                         << "- the connection is closed";
    peer.Close();
    // Read may still be using the peer, so erasing it is left to a queued Prune; the flag folds
    // several closes into one call. A peer refused in Accept is not in m_peers and is freed there.
    if (!m_prunePending) {
        m_prunePending = true;
        QMetaObject::invokeMethod(
            &m_context, [this] { Prune(); }, Qt::QueuedConnection);
    }
}

void HandOffListener::Prune()
{
    m_prunePending = false;
    std::erase_if(m_peers, [](const std::unique_ptr<Peer>& p) { return p->closed; });
}

void HandOffListener::Read(Peer& peer)
{
    while (!peer.closed) {
        alignas(std::uint32_t) std::uint8_t buffer[64];
        // One descriptor is the most a message may bring, but there is room for four, so that
        // surplus ones can be counted and closed. More than four set MSG_CTRUNC.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];
        iovec io{buffer, sizeof buffer};
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = ::recvmsg(peer.Fd(), &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                return;
            }
            peer.Close();
            Refuse(peer, std::string("recvmsg: ") + std::strerror(errno));
            return;
        }
        if (got == 0) {
            // The receiver ended.
            peer.Close();
            if (!m_prunePending) {
                m_prunePending = true;
                QMetaObject::invokeMethod(
                    &m_context, [this] { Prune(); }, Qt::QueuedConnection);
            }
            return;
        }
        int received = -1;
        int extra = 0;
        for (cmsghdr* h = CMSG_FIRSTHDR(&message); h != nullptr; h = CMSG_NXTHDR(&message, h)) {
            if (h->cmsg_level == SOL_SOCKET && h->cmsg_type == SCM_RIGHTS) {
                // The length includes the header. With a header of 16 bytes, a cmsg_len of 24
                // leaves 8 bytes, so two descriptors: the first is kept, the second is closed and
                // counted in extra.
                const std::size_t count = (h->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                for (std::size_t i = 0; i < count; ++i) {
                    int fd = -1;
                    std::memcpy(&fd, CMSG_DATA(h) + i * sizeof(int), sizeof fd);
                    if (received < 0) {
                        received = fd;
                    } else {
                        ::close(fd);
                        ++extra;
                    }
                }
            }
        }
        const bool truncated = (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0;
        const std::span<const std::uint8_t> bytes(buffer, std::size_t(got));
        if (peer.map == nullptr) {
            const std::optional<RingSetup> setup = truncated ? std::nullopt : ParseSetup(bytes);
            struct stat status
            {};
            // Reading a mapped page beyond the file's end raises SIGBUS, so the file must cover
            // all slots: 3 slots of 1000 bytes need 3000. The product is taken in 64 bits so that
            // it does not wrap at 32.
            const bool sized =
                received >= 0 && ::fstat(received, &status) == 0 && setup &&
                std::uint64_t(status.st_size) >= std::uint64_t{setup->slotBytes} * setup->slotCount;
            if (!setup || extra > 0 || !sized) {
                if (received >= 0) {
                    ::close(received);
                }
                Refuse(peer, "not a ring set-up with one memory file");
                return;
            }
            const std::size_t mapBytes = std::size_t(setup->slotBytes) * setup->slotCount;
            // The mapping outlives the descriptor, which is therefore closed whether mmap worked
            // or not.
            void* map = ::mmap(nullptr, mapBytes, PROT_READ, MAP_SHARED, received, 0);
            ::close(received);
            if (map == MAP_FAILED) {
                Refuse(peer, std::string("mmap: ") + std::strerror(errno));
                return;
            }
            peer.map = std::make_shared<const RingMapping>(static_cast<const std::uint8_t*>(map),
                                                           mapBytes);
            peer.ring = *setup;
            continue;
        }
        if (received >= 0) {
            ::close(received);
            Refuse(peer, "a file descriptor with a notice");
            return;
        }
        const ParsedNotice parsed =
            truncated ? ParsedNotice{{}, NoticeRefusal::WrongSize}
                      : ParseNotice(bytes, peer.ring.slotCount, peer.ring.slotBytes, m_cap);
        if (!parsed.Ok()) {
            Refuse(peer, std::string("notice with ") + RefusalText(parsed.refusal));
            return;
        }
        const FrameNotice& notice = parsed.notice;
        const std::uint32_t bit = 1u << notice.slot;
        if ((peer.link->held & bit) != 0) {
            // The receiver would write into a picture the program is showing.
            Refuse(peer, "a notice for a slot the main program still holds");
            return;
        }
        ++m_frames;
        // Set before the hold is made, because letting go of the hold is what clears the bit.
        peer.link->held |= bit;
        const std::uint8_t* pixels =
            peer.map->bytes + std::size_t(notice.slot) * peer.ring.slotBytes;
        ReceivedFrame frame{peer.pid, notice, std::span(pixels, notice.bytes), {}};
        // This pointer frees no memory; its deleter does the work. The captured map keeps the
        // pixels readable after the peer closed, while the weak link lets GiveBack see that the
        // peer is gone.
        frame.hold = std::shared_ptr<const void>(
            pixels, [map = peer.map, link = std::weak_ptr<PeerLink>(peer.link),
                     slot = notice.slot](const void*) { GiveBack(link, slot); });
        if (m_sink) {
            m_sink(frame);
        }
        // What the sink kept holds the slot on; the rest of the hold goes here.
    }
}

void HandOffListener::PollOnce(int timeoutMs)
{
    std::vector<pollfd> fds;
    if (m_fd >= 0) {
        fds.push_back({m_fd, POLLIN, 0});
    }
    for (const auto& peer : m_peers) {
        if (!peer->closed) {
            fds.push_back({peer->Fd(), POLLIN, 0});
        }
    }
    if (fds.empty() || ::poll(fds.data(), nfds_t(fds.size()), timeoutMs) <= 0) {
        return;
    }
    // The listening socket, when open, was pushed first, so fds[0] is its entry. Accepting before
    // reading lets a new peer's set-up be handled in the same call.
    if (m_fd >= 0 && fds[0].revents != 0) {
        Accept();
    }
    const std::size_t count = m_peers.size();
    // Open peers are read whatever their revents say, as Read returns at once when nothing waits.
    // A close inside Read leaves the peer in the vector, so the indexes hold until Prune.
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_peers[i]->closed) {
            Read(*m_peers[i]);
        }
    }
    Prune();
}

} // namespace handoff
