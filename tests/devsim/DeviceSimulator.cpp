/*
 * Plays the device on a worker thread that polls the socket or pty together with an eventfd.
 * Frames it reads are recorded and looked up in the script, and the replies go into a queue
 * ordered by due time, which the same thread empties. Test threads reach the record, the script
 * and the queue under one mutex, and wake the worker when they queue output themselves. A
 * transport must be fully set up before the thread starts, and the thread must be joined before
 * the shared state goes.
 */
#include "DeviceSimulator.h"

#include "SerialFramer.h"

#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// More than the largest UDP payload over IPv4 (65507 bytes), so no datagram is cut short.
constexpr std::size_t kReceiveBuffer = 65536;
// No console frame holds this text: a serial frame starts with 0xE9, 0xEA, 0x01 or 0x02 or is a
// single control byte, and a datagram of the console starts with one of them too. A marker ends
// with a line feed.
constexpr char kMarkerHead[] = "devsim marker ";

// Takes the markers out of the serial stream: moves them from stream into arrived and returns the
// bytes before the first marker still incomplete, which stays in stream. Only while a marker is on
// its way (expecting) may a tail that could begin one wait, so that no frame waits for nothing.
QByteArray TakeMarkers(QByteArray& stream, std::vector<QByteArray>& arrived, bool expecting)
{
    const QByteArray head(kMarkerHead);
    QByteArray clean;
    while (!stream.isEmpty()) {
        const qsizetype at = stream.indexOf(head);
        if (at < 0) {
            // A tail that may begin a marker waits for the rest.
            qsizetype keep = 0;
            // The longest possible tail is tried first. The head has 14 bytes and was not found
            // whole, so at most 13 can wait: a stream ending in "dev" keeps 3 and releases the
            // rest.
            for (qsizetype n = expecting ? std::min(stream.size(), head.size() - 1) : 0; n > 0;
                 --n) {
                if (head.startsWith(stream.right(n))) {
                    keep = n;
                    break;
                }
            }
            clean += stream.left(stream.size() - keep);
            stream.remove(0, stream.size() - keep);
            break;
        }
        // The search starts at the marker because frames before it may hold line feeds of their
        // own, such as the one in 0D 0A.
        const qsizetype end = stream.indexOf('\n', at);
        clean += stream.left(at);
        // The head is there but not its end: the bytes before it are released, and the marker
        // waits in stream for the next read.
        if (end < 0) {
            stream.remove(0, at);
            break;
        }
        // The line feed is kept, so the text equals what NextMarker gave out and MarkerArrived can
        // compare the two directly.
        arrived.push_back(stream.mid(at, end + 1 - at));
        stream.remove(0, end + 1);
    }
    return clean;
}

// One datagram into buffer, with its sender and the time the kernel received it (when it says).
ssize_t ReceiveDatagram(int fd, QByteArray& buffer, sockaddr_in& from,
                        std::optional<Clock::time_point>& arrived)
{
    // The buffer must already have kReceiveBuffer bytes, as the kernel writes straight into it.
    iovec data{buffer.data(), kReceiveBuffer};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t count = ::recvmsg(fd, &message, 0);
    // After a failed read there are no headers to walk, and arrived stays empty; it also does when
    // the kernel sent no stamp.
    for (cmsghdr* header = count >= 0 ? CMSG_FIRSTHDR(&message) : nullptr; header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(header), sizeof stamp);
            // The stamp is wall-clock time; the record keeps the steady clock.
            const auto wallNow = std::chrono::system_clock::now().time_since_epoch();
            const auto steadyNow = Clock::now();
            // The two clocks have no common zero, so the stamp is carried over as an age: received
            // 3 ms ago on the wall clock becomes steadyNow minus 3 ms. A wall clock set back
            // meanwhile would give a negative age, which counts as zero so that no frame arrives
            // in the future.
            const auto age = wallNow - (std::chrono::seconds(stamp.tv_sec) +
                                        std::chrono::nanoseconds(stamp.tv_nsec));
            arrived = steadyNow - std::chrono::duration_cast<Clock::duration>(
                                      std::max(age, decltype(age)::zero()));
        }
    }
    return count;
}

// Reads errno, so it has to be called before any other system call, such as the close on the error
// paths, can change it.
QString ErrorText(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// Port 0 makes bind choose a free port.
sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

} // namespace

// Shared between the worker and the test threads. The mutex guards the script, the record, the
// queues, the peer and the marker lists. The descriptors and udp are set before the thread starts,
// and serialHeld is used by the worker alone, so these go without it.
struct DeviceSimulator::State
{
    struct Outgoing
    {
        QByteArray bytes;
        sockaddr_in peer{};
    };

    ~State()
    {
        if (fd >= 0) {
            ::close(fd);
        }
        if (wakeFd >= 0) {
            ::close(wakeFd);
        }
    }

    // Makes wakeFd readable and so ends a poll that may otherwise wait without limit. Several
    // wakes before the worker reads simply add up in the counter.
    void Wake() const
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeFd, &one, sizeof one);
    }

    // Under mutex.
    void Schedule(const DeviceReply& reply, const sockaddr_in& to, Clock::time_point from)
    {
        // A reply of 12 bytes with delay 50, pieces 5 and 4 and gap 10 goes out as bytes 0-4 after
        // 50 ms, 5-8 after 60 ms and the last 3 after 70 ms.
        qsizetype offset = 0;
        Clock::time_point due = from + std::chrono::milliseconds(reply.delayMs);
        const auto add = [&](qsizetype size) {
            scheduled.emplace(due, Outgoing{reply.bytes.mid(offset, size), to});
            offset += size;
            due += std::chrono::milliseconds(reply.gapMs);
        };
        for (const int piece : reply.pieces) {
            // A negative piece counts as 0 and one that is too large takes just what is left, so
            // offset never passes the end.
            add(std::min<qsizetype>(std::max(piece, 0), reply.bytes.size() - offset));
        }
        // Without pieces the reply goes out whole, even an empty one, which on UDP is an empty
        // datagram.
        if (offset < reply.bytes.size() || reply.pieces.isEmpty()) {
            add(reply.bytes.size() - offset);
        }
    }

    int fd = -1;
    bool udp = false;
    // Non-blocking, so reading it when no wake is pending cannot stall the worker.
    int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::atomic<bool> stop{false};

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    DeviceScript script;
    std::vector<QByteArray> frames;
    std::vector<Clock::time_point> frameTimes;
    QByteArray received;
    // Entries with the same due time keep the order they were added in, so replies without delay
    // leave in script order.
    std::multimap<Clock::time_point, Outgoing> scheduled;
    QByteArray serialOut;
    sockaddr_in peer{};
    bool hasPeer = false;
    int markersIssued = 0;
    std::vector<QByteArray> markersArrived;
    // The serial bytes held back while they may begin a marker.
    QByteArray serialHeld;
};

DeviceSimulator::DeviceSimulator() : m_state(std::make_unique<State>())
{}

DeviceSimulator::~DeviceSimulator()
{
    // The flag is set before the wake: the other way round, the worker could wake, still see false
    // and go back to waiting, and the join would hang.
    m_state->stop = true;
    m_state->Wake();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool DeviceSimulator::ListenUdp(QString* error)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The text is made before the socket is closed, while errno still tells of the failed
        // call.
        if (error != nullptr) {
            *error = ErrorText("UDP socket on 127.0.0.1");
        }
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    // Each datagram carries the time the kernel took it in: on a loaded machine the thread may read
    // it much later, and the frames' spacing is the console's, not the thread's.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    // The worker reads fd and udp without the mutex, so both must be in place before Start.
    m_state->fd = fd;
    m_state->udp = true;
    m_udpPort = ntohs(address.sin_port);
    Start();
    return true;
}

// Holds until the next recorded datagram arrives, whose sender then becomes the peer.
void DeviceSimulator::SetUdpPeer(int port)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->peer = Loopback(port);
    m_state->hasPeer = true;
}

bool DeviceSimulator::OpenSerial(const QString& devicePath, QString* error)
{
    const QByteArray path = QFile::encodeName(devicePath);
    // Non-blocking, so that a full or empty line cannot hold up the worker; O_NOCTTY keeps the pty
    // from becoming the process's controlling terminal.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios settings{};
    if (fd < 0 || ::tcgetattr(fd, &settings) != 0) {
        if (error != nullptr) {
            *error = ErrorText("device side of the pty");
        }
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    // Raw mode stops the terminal layer from echoing bytes or translating 0D and 0A, which would
    // change the frames.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B115200);
    ::tcsetattr(fd, TCSANOW, &settings);
    m_state->fd = fd;
    Start();
    return true;
}

void DeviceSimulator::AddRule(DeviceRule rule)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->script.Add(std::move(rule));
}

void DeviceSimulator::Send(DeviceReply reply)
{
    {
        const std::lock_guard lock(m_state->mutex);
        // With no peer there is nowhere to send to, and the reply is dropped without a sign to the
        // caller.
        if (m_state->udp && !m_state->hasPeer) {
            return;
        }
        m_state->Schedule(reply, m_state->peer, Clock::now());
    }
    // The worker may be in a poll whose timeout was worked out before this reply existed; waking
    // it makes it look at the queue again.
    m_state->Wake();
}

std::vector<QByteArray> DeviceSimulator::Frames() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->frames;
}

std::vector<std::chrono::steady_clock::time_point> DeviceSimulator::FrameTimes() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->frameTimes;
}

QByteArray DeviceSimulator::ReceivedBytes() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->received;
}

// Empties only the record. Rule counts, markers, the peer and output still waiting stay as they
// are.
void DeviceSimulator::ClearRecord()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->frames.clear();
    m_state->frameTimes.clear();
    m_state->received.clear();
}

// The first call gives "devsim marker 1" and a line feed. On the pty, raising the count also makes
// the worker hold back tails that may begin a marker.
QByteArray DeviceSimulator::NextMarker()
{
    const std::lock_guard lock(m_state->mutex);
    return QByteArray(kMarkerHead) + QByteArray::number(++m_state->markersIssued) + '\n';
}

bool DeviceSimulator::MarkerArrived(const QByteArray& marker) const
{
    const std::lock_guard lock(m_state->mutex);
    const std::vector<QByteArray>& arrived = m_state->markersArrived;
    return std::find(arrived.begin(), arrived.end(), marker) != arrived.end();
}

// The count is the total since the last ClearRecord, not the number of new frames. Returns at once
// when it is already reached, and false when the time runs out.
bool DeviceSimulator::WaitForFrames(std::size_t count, int timeoutMs) const
{
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_state->frames.size() >= count; });
}

bool DeviceSimulator::WaitForBytes(qsizetype count, int timeoutMs) const
{
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_state->received.size() >= count; });
}

// Sent means handed to the kernel, not read by the other side. Replies to a frame the worker has
// not read yet are not waited for.
bool DeviceSimulator::WaitUntilSent(int timeoutMs) const
{
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return m_state->scheduled.empty() && m_state->serialOut.isEmpty();
    });
}

// Must run only once: assigning over a thread that is still joinable ends the process.
void DeviceSimulator::Start()
{
    m_thread = std::thread([this] { Run(); });
}

void DeviceSimulator::Run()
{
    State& state = *m_state;
    // Kept across passes, because a serial frame may come in over several reads.
    SerialFramer framer;
    QByteArray buffer(static_cast<qsizetype>(kReceiveBuffer), Qt::Uninitialized);

    while (!state.stop) {
        int timeout = -1;
        bool writing = false;
        {
            const std::lock_guard lock(state.mutex);
            if (!state.scheduled.empty()) {
                // Rounded up: with 0.4 ms left, rounding down would give a timeout of 0 and the
                // loop would spin until the reply is due.
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                    state.scheduled.begin()->first - Clock::now());
                // An overdue reply gives a negative number, which poll would take as waiting
                // without limit.
                timeout = static_cast<int>(std::max<std::int64_t>(left.count(), 0));
            }
            writing = !state.serialOut.isEmpty();
        }
        // POLLOUT is asked for only while serial bytes wait; a writable line would otherwise end
        // every poll at once.
        pollfd fds[2] = {{state.wakeFd, POLLIN, 0},
                         {state.fd, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0}};
        // A signal is no reason to stop: revents are still zero, so the pass reads nothing and
        // only sends what is due.
        if (::poll(fds, 2, timeout) < 0 && errno != EINTR) {
            return;
        }
        if (!state.udp && (fds[1].revents & (POLLHUP | POLLERR)) != 0) {
            // The line is gone (the pty pair ended): nothing more to hear or answer.
            return;
        }
        // Reading resets the counter; otherwise wakeFd would stay readable and poll would not wait
        // again.
        if ((fds[0].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(state.wakeFd, &count, sizeof count);
        }

        if ((fds[1].revents & POLLIN) != 0) {
            sockaddr_in from{};
            std::optional<Clock::time_point> arrived;
            const ssize_t count = state.udp ? ReceiveDatagram(state.fd, buffer, from, arrived)
                                            : ::read(state.fd, buffer.data(), kReceiveBuffer);
            // A marker datagram is left out of the record and does not change the peer either.
            if (count >= 0 && state.udp && buffer.left(count).startsWith(kMarkerHead)) {
                const std::lock_guard lock(state.mutex);
                state.markersArrived.push_back(buffer.left(count));
            } else if (count >= 0) {
                std::vector<QByteArray> markers;
                QByteArray bytes = buffer.left(count);
                if (!state.udp) {
                    bool expecting = false;
                    {
                        const std::lock_guard lock(state.mutex);
                        // With two markers issued and one arrived, one may still be on its way.
                        expecting = std::size_t(state.markersIssued) > state.markersArrived.size();
                    }
                    state.serialHeld += bytes;
                    bytes = TakeMarkers(state.serialHeld, markers, expecting);
                }
                // A datagram is one frame, even when empty, while serial bytes make as many frames
                // as the framer can complete.
                const std::vector<QByteArray> frames =
                    state.udp ? std::vector<QByteArray>{bytes} : framer.Feed(bytes);
                // Frames, markers and replies go in under one lock, so a test that sees a marker
                // also finds the frames read with it, and one that sees a frame cannot miss its
                // queued replies.
                const std::lock_guard lock(state.mutex);
                state.markersArrived.insert(state.markersArrived.end(), markers.begin(),
                                            markers.end());
                state.received.append(bytes);
                if (state.udp) {
                    state.peer = from;
                    state.hasPeer = true;
                }
                const Clock::time_point now = Clock::now();
                for (const QByteArray& frame : frames) {
                    state.frames.push_back(frame);
                    // The record prefers the kernel's time, but replies count their delay from
                    // now, when the frame was read.
                    state.frameTimes.push_back(arrived.value_or(now));
                    for (const DeviceReply& reply : state.script.Answer(frame)) {
                        state.Schedule(reply, state.peer, now);
                    }
                }
            }
        }

        std::unique_lock lock(state.mutex);
        // Taken anew after the replies were queued, so those without delay are already due and
        // leave in this same pass.
        const Clock::time_point now = Clock::now();
        while (!state.scheduled.empty() && state.scheduled.begin()->first <= now) {
            const State::Outgoing outgoing = state.scheduled.begin()->second;
            state.scheduled.erase(state.scheduled.begin());
            if (state.udp) {
                ::sendto(state.fd, outgoing.bytes.constData(),
                         static_cast<std::size_t>(outgoing.bytes.size()), 0,
                         reinterpret_cast<const sockaddr*>(&outgoing.peer), sizeof outgoing.peer);
            } else {
                // Queued instead of written directly, because the pty may take only part of the
                // bytes.
                state.serialOut.append(outgoing.bytes);
            }
        }
        if (!state.serialOut.isEmpty()) {
            const ssize_t written = ::write(state.fd, state.serialOut.constData(),
                                            static_cast<std::size_t>(state.serialOut.size()));
            // What was not taken stays at the front for the next pass, which then asks for
            // POLLOUT; a failed write leaves everything in place.
            if (written > 0) {
                state.serialOut.remove(0, written);
            }
        }
        // Released first, so that the waiting tests can take the mutex as soon as they are woken.
        // They check their own condition again, so waking them after every pass does no harm.
        lock.unlock();
        state.changed.notify_all();
    }
}
