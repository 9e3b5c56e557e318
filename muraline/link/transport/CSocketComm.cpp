#include "link/transport/CSocketComm.h"

#include <QLoggingCategory>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <optional>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcUdp, "muraline.link.udp")

constexpr int kEventReaderEnded = 2;

// A turn of the owner's event loop handles at most this much of what was received; what waits
// stays bounded well above any burst a device sends (the state reply comes in a few dozen
// packets).
constexpr WindowMessage::BatchedQueue::Limits kReceiveLimits{64, std::chrono::microseconds(4000),
                                                             2048, 4 * 1024 * 1024};

// The peer the socket is connected to; none for a socket not connected.
std::optional<sockaddr_in> PeerOf(int socket)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
        peer.sin_family != AF_INET) {
        return std::nullopt;
    }
    return peer;
}

bool SameEndpoint(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

} // namespace

CSocketComm::CSocketComm() = default;

CSocketComm::~CSocketComm()
{
    StopComm();
}

void CSocketComm::SetOwner(NetLinkOwner owner)
{
    m_owner = std::move(owner);
}

void CSocketComm::SetSocket(UniqueFd socket)
{
    StopComm();
    const std::lock_guard lock(m_mutex);
    m_socket = std::move(socket);
    m_sendRefused.Reset();
}

bool CSocketComm::StartReader()
{
    if (m_reader != nullptr) {
        return false;
    }
    int socket = -1;
    {
        const std::lock_guard lock(m_mutex);
        socket = m_socket.Get();
    }
    if (socket < 0) {
        return false;
    }
    m_received.emplace(
        m_owner.window,
        [onDatagram = m_owner.onDatagram](const QByteArray& datagram) {
            if (onDatagram) {
                onDatagram(std::span<const std::uint8_t>(
                    reinterpret_cast<const std::uint8_t*>(datagram.constData()),
                    static_cast<std::size_t>(datagram.size())));
            }
        },
        QStringLiteral("Device datagrams"), kReceiveLimits);
    m_reader = std::make_unique<LinkWorker>(m_owner.window);
    m_reader->Start([this, received = *m_received, socket, sendRefused = m_sendRefused.Fd()](
                        LinkWorker& reader) { Run(reader, received, socket, sendRefused); });
    return true;
}

void CSocketComm::StopComm()
{
    if (m_received) {
        m_received->Close();
        m_received.reset();
    }
    // Joined first: the reader must not touch the socket once it is closed. It never waits for
    // this thread (what it receives is queued), so the join returns as soon as it sees the stop.
    StopWorker(std::move(m_reader), m_stoppedReaders);
    ReapWorkers(m_stoppedReaders);
    const std::lock_guard lock(m_mutex);
    m_socket.Reset();
}

bool CSocketComm::Send(QByteArrayView datagram)
{
    if (datagram.isEmpty() || datagram.size() > kMaxDatagram) {
        return false;
    }
    const std::lock_guard lock(m_mutex);
    if (!m_socket.IsValid()) {
        return false;
    }
    const ssize_t sent = ::send(m_socket.Get(), datagram.data(),
                                static_cast<std::size_t>(datagram.size()), MSG_NOSIGNAL);
    if (sent < 0 && errno == ECONNREFUSED) {
        // This send took the port-unreachable error that the reader would have ended the link on.
        m_sendFailure = {"send()", ECONNREFUSED};
        m_sendRefused.Signal();
    }
    return sent == datagram.size();
}

bool CSocketComm::IsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_socket.IsValid();
}

int CSocketComm::BoundLocalPort() const
{
    const std::lock_guard lock(m_mutex);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (!m_socket.IsValid() ||
        ::getsockname(m_socket.Get(), reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return ntohs(local.sin_port);
}

WindowMessage::BatchedQueue::Counts CSocketComm::ReceiveCounts() const
{
    return m_received ? m_received->TotalCounts() : WindowMessage::BatchedQueue::Counts{};
}

int CSocketComm::ReceivedWaiting() const
{
    return m_received ? m_received->WaitingCount() : 0;
}

void CSocketComm::Run(LinkWorker& reader, WindowMessage::BatchedQueue received, int socket,
                      int sendRefused)
{
    std::vector<std::uint8_t> buffer(kMaxDatagram);
    LinkError failure;
    // Only the device's own address and port are heard: the system filters a connected socket,
    // but what arrived between its bind and its connect is still queued.
    const std::optional<sockaddr_in> peer = PeerOf(socket);
    long long foreign = 0;
    while (!reader.StopRequested()) {
        pollfd fds[3] = {
            {reader.StopFd(), POLLIN, 0}, {socket, POLLIN, 0}, {sendRefused, POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure = {"poll()", errno};
            break;
        }
        if (fds[0].revents != 0) {
            return;
        }
        if (fds[2].revents != 0) {
            const std::lock_guard lock(m_mutex);
            failure = m_sendFailure;
            break;
        }
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t count = ::recvfrom(socket, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (count < 0) {
            failure = {"recv()", errno};
            break;
        }
        if (peer && !SameEndpoint(from, *peer)) {
            if (foreign++ == 0) {
                qCWarning(lcUdp) << "datagrams from another address or port than the device's"
                                 << "are dropped";
            }
            continue;
        }
        // An empty datagram carries nothing to hand over.
        if (count > 0) {
            received.Push(QByteArray(reinterpret_cast<const char*>(buffer.data()),
                                     static_cast<qsizetype>(count)));
        }
    }
    if (!reader.StopRequested()) {
        OnEvent(reader, kEventReaderEnded, failure);
    }
}

void CSocketComm::OnEvent(LinkWorker& reader, int eventCode, const LinkError& error)
{
    if (eventCode != kEventReaderEnded) {
        return;
    }
    const LinkWorker* ended = &reader;
    reader.Post([this, ended, error] { OnReaderEnded(ended, error); });
}

void CSocketComm::OnReaderEnded(const LinkWorker* reader, const LinkError& error)
{
    // A stop or a new connection since then has closed the reader's channel, so this runs only
    // for the reader of the current connection.
    if (reader != m_reader.get()) {
        return;
    }
    if (m_received) {
        m_received->DeliverWaiting();
        // A handler may have closed the link, or opened another, meanwhile.
        if (reader != m_reader.get()) {
            return;
        }
    }
    StopComm();
    if (m_owner.onLinkDown) {
        m_owner.onLinkDown(error);
    }
}
