/*
 * Opens a serial device, sets its line format and lets a worker thread move the bytes. InitPort
 * builds a Session and publishes it once the set-up steps have worked; StartMonitoring then starts
 * the worker that reads and writes the port. WriteToPort only queues bytes and wakes the worker,
 * so nothing leaves before monitoring has started. Received bytes reach the byte handler through
 * HandOff. When the device fails, the worker ends, the port is closed and the link-down handler is
 * told.
 */
#include "link/transport/CSerialPort.h"

#include "link/transport/EventFd.h"
#include "link/transport/SerialSettings.h"
#include "link/transport/UniqueFd.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What one read takes from the port at most; a pty hands over less than this per read.
constexpr std::size_t kReadChunk = 4096;

// A rate outside this list gives no value, which makes ApplyFormat refuse the whole format.
std::optional<speed_t> SpeedOf(int rate)
{
    switch (rate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return std::nullopt;
    }
}

// Raw 8-bit transfer at the given format, receiver on, modem lines ignored, no flow control.
bool ApplyFormat(termios& settings, int baudIndex, char parity, int dataBits, int stopBits)
{
    const std::optional<speed_t> speed = SpeedOf(SerialSettings::BaudRateOfIndex(baudIndex));
    // Checked first because dataBits indexes kSizes below: 5 gives entry 0 (CS5) and 8 gives entry
    // 3 (CS8).
    if (!speed || dataBits < 5 || dataBits > 8 || (stopBits != 1 && stopBits != 2)) {
        return false;
    }
    // This sets 8 data bits without parity, so it has to come before the requested size and parity
    // are put in. The flags cleared below also remove what an earlier user of the port left set.
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS | CSIZE | CSTOPB | PARENB | PARODD | CMSPAR);
    constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    settings.c_cflag |= kSizes[dataBits - 5];
    if (stopBits == 2) {
        settings.c_cflag |= CSTOPB;
    }
    switch (parity) {
    case 'N':
    case 'n':
        break;
    case 'E':
    case 'e':
        settings.c_cflag |= PARENB;
        break;
    case 'O':
    case 'o':
        settings.c_cflag |= PARENB | PARODD;
        break;
    case 'M':
    case 'm':
        // CMSPAR makes the parity bit constant: 1 with PARODD (mark), 0 without it (space).
        settings.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case 'S':
    case 's':
        settings.c_cflag |= PARENB | CMSPAR;
        break;
    default:
        return false;
    }
    return cfsetispeed(&settings, *speed) == 0 && cfsetospeed(&settings, *speed) == 0;
}

struct PendingWrite
{
    QByteArray bytes;
    qsizetype written = 0;
    std::optional<Clock::time_point> deadline; // set when it reaches the front
};

int MillisecondsUntil(Clock::time_point deadline)
{
    // Rounded up, so that 0.4 ms left waits 1 ms instead of making poll return at once again and
    // again. The lower bound matters because poll takes a negative time as no limit; the upper one
    // only causes an early wake-up.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, 60'000));
}

// Writes what the port takes now, front first. A write that outlives its time-out is cut short,
// as the port's time-out cuts it. Returns the errno of a write the port refused.
std::optional<int> WriteOut(int fd, std::deque<PendingWrite>& writes)
{
    while (!writes.empty()) {
        PendingWrite& front = writes.front();
        // The time starts when a write reaches the front, so waiting behind a long frame does not
        // use it up. The allowance grows with the size of the write.
        if (!front.deadline) {
            front.deadline =
                Clock::now() + std::chrono::milliseconds(CSerialPort::kWriteTotalConstantMs +
                                                         CSerialPort::kWriteTotalMultiplierMs *
                                                             front.bytes.size());
        }
        const ssize_t written =
            ::write(fd, front.bytes.constData() + front.written,
                    static_cast<std::size_t>(front.bytes.size() - front.written));
        // The port takes nothing now; the write stays in front and the monitor's poll waits until
        // there is room.
        if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
            break;
        }
        if (written < 0) {
            return errno;
        }
        front.written += written;
        // After a partial write the rest follows later: if 60 of 100 bytes were taken, the next
        // call starts at byte 60.
        if (front.written < front.bytes.size()) {
            break;
        }
        writes.pop_front();
    }
    // Only the front write is dropped, with whatever it still had to send; those behind it stay
    // queued.
    if (!writes.empty() && writes.front().deadline && Clock::now() >= *writes.front().deadline) {
        writes.pop_front();
    }
    return std::nullopt;
}

} // namespace

// Everything one opening of the port needs. The port object and the monitor's lambda share it, so
// the descriptors stay valid for a monitor that is still ending after ClosePort has let go.
// queueMutex guards queued; the two atomic flags are read without it.
struct CSerialPort::Session
{
    UniqueFd device;
    int portNumber = 0;
    QPointer<QObject> owner;
    ByteHandler onByte;
    LinkDownHandler onLinkDown;
    unsigned eventMask = 0;
    int writeBufferSize = kDefaultWriteBufferSize;
    EventFd writeEvent;
    std::mutex queueMutex;
    std::deque<QByteArray> queued;
    std::atomic<bool> open{true};
    std::atomic<bool> threadAlive{false};
};

CSerialPort::CSerialPort() = default;

CSerialPort::~CSerialPort()
{
    ClosePort();
}

bool CSerialPort::InitPort(QObject* owner, ByteHandler onByte, const QString& portName,
                           int baudIndex, char parity, int dataBits, int stopBits,
                           unsigned eventMask, int writeBufferSize, LinkDownHandler onLinkDown)
{
    // Any earlier port is closed first, so a failed InitPort leaves no port open, not even the old
    // one.
    ClosePort();

    auto session = std::make_shared<Session>();
    session->portNumber = SerialSettings::PortNumber(portName);
    session->owner = owner;
    session->onByte = std::move(onByte);
    session->onLinkDown = std::move(onLinkDown);
    session->eventMask = eventMask;
    session->writeBufferSize = std::max(writeBufferSize, 1);
    m_initFailure = InitFailure{QString(), 0, session->portNumber, false};
    // Returning through fail also destroys the local session, which has not been published yet.
    const auto fail = [this](const QString& callName, int errorCode) {
        m_initFailure.call = callName;
        m_initFailure.errorCode = errorCode;
        return false;
    };

    const QByteArray path = QFile::encodeName(SerialSettings::DevicePath(portName));
    // O_NONBLOCK keeps open from waiting for a carrier and lets the monitor's reads and writes
    // return at once. O_NOCTTY keeps the port from becoming the process's controlling terminal.
    session->device.Reset(::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!session->device.IsValid()) {
        return fail(QStringLiteral("open()"), errno);
    }
    m_initFailure.opened = true;
    const int fd = session->device.Get();
    if (!session->writeEvent.IsValid()) {
        return fail(QStringLiteral("eventfd()"), errno);
    }
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0) {
        return fail(QStringLiteral("tcgetattr()"), errno);
    }
    // Makes later attempts by ordinary processes to open the same device fail with EBUSY.
    if (::ioctl(fd, TIOCEXCL) != 0) {
        return fail(QStringLiteral("ioctl(TIOCEXCL)"), errno);
    }
    if (!ApplyFormat(settings, baudIndex, parity, dataBits, stopBits)) {
        // No system call failed here, so the rejected settings stand in place of a call name and
        // EINVAL in place of errno.
        return fail(SerialSettings::SettingsText(baudIndex, parity, dataBits, stopBits), EINVAL);
    }
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        return fail(QStringLiteral("tcsetattr()"), errno);
    }
    // Pseudo terminals and some adapters have no modem lines; there is no RTS to raise then.
    int rts = TIOCM_RTS;
    if (::ioctl(fd, TIOCMBIS, &rts) != 0 && errno != ENOTTY && errno != EINVAL) {
        return fail(QStringLiteral("ioctl(TIOCMBIS)"), errno);
    }
    ::tcflush(fd, TCIOFLUSH);

    // From here on other threads can see the session, complete and ready to use.
    const std::lock_guard lock(m_lock);
    m_owner = owner;
    m_session = std::move(session);
    return true;
}

bool CSerialPort::StartMonitoring()
{
    std::shared_ptr<Session> session;
    {
        const std::lock_guard lock(m_lock);
        session = m_session;
    }
    if (session == nullptr || !session->open) {
        return false;
    }
    // A second call starts no second thread; it reports whether the first one is still running.
    if (m_monitor != nullptr) {
        return session->threadAlive;
    }
    // Whatever arrived before monitoring began belongs to no request of ours. Purged here rather
    // than by the thread, so that nothing arriving after this call returns is lost.
    ::tcflush(session->device.Get(), TCIOFLUSH);
    // Set before the thread starts: a monitor that ends at once clears the flag, and setting it
    // afterwards would hide that.
    session->threadAlive = true;
    m_monitor = std::make_unique<LinkWorker>(m_owner.data());
    m_monitor->Start([this, session](LinkWorker& worker) {
        const std::optional<LinkError> failure = Monitor(worker, *session);
        if (failure && !worker.StopRequested()) {
            // Skipped when the owner closes the port first: a port it closed did not die.
            const LinkWorker* ended = &worker;
            // ended serves only for the comparison in OnMonitorEnded, which does not follow the
            // pointer.
            worker.Post([this, ended, error = *failure] { OnMonitorEnded(ended, error); });
        }
    });
    return true;
}

void CSerialPort::OnMonitorEnded(const LinkWorker* monitor, const LinkError& error)
{
    // A close and a new InitPort since then have stopped that monitor, so this runs only for the
    // port's current session.
    if (monitor != m_monitor.get()) {
        return;
    }
    // The handler is copied out first because ClosePort takes the session away. It is called last
    // and without m_lock, so it may open the port again.
    LinkDownHandler onLinkDown;
    {
        const std::lock_guard lock(m_lock);
        if (m_session != nullptr) {
            onLinkDown = m_session->onLinkDown;
        }
    }
    ClosePort();
    if (onLinkDown) {
        onLinkDown(error);
    }
}

// True means queued, not written. An empty or oversized write is refused whole: with a buffer size
// of 2048, 2048 bytes pass and 2049 do not.
bool CSerialPort::WriteToPort(QByteArrayView bytes)
{
    std::shared_ptr<Session> session;
    {
        const std::lock_guard lock(m_lock);
        session = m_session;
    }
    if (session == nullptr || !session->open || bytes.isEmpty() ||
        bytes.size() > session->writeBufferSize) {
        return false;
    }
    {
        const std::lock_guard lock(session->queueMutex);
        // The queue gets its own copy, as the caller's bytes may be gone before the monitor writes
        // them.
        session->queued.push_back(bytes.toByteArray());
    }
    // Signalled after the bytes are in the queue, so the woken monitor finds them there.
    session->writeEvent.Signal();
    return true;
}

void CSerialPort::ClosePort()
{
    std::shared_ptr<Session> session;
    {
        const std::lock_guard lock(m_lock);
        // Once the session is moved out, WriteToPort finds no port. Writes still queued are not
        // waited for.
        session = std::move(m_session);
    }
    if (session != nullptr) {
        // Also stops a delivery in progress, which tests this flag before each byte.
        session->open = false;
    }
    StopWorker(std::move(m_monitor), m_stoppedMonitors);
    ReapWorkers(m_stoppedMonitors);
}

bool CSerialPort::IsOpen() const
{
    const std::lock_guard lock(m_lock);
    // After a failure the monitor clears open while m_session is still set, so both are tested.
    return m_session != nullptr && m_session->open;
}

bool CSerialPort::IsMonitoring() const
{
    const std::lock_guard lock(m_lock);
    return m_session != nullptr && m_session->threadAlive;
}

int CSerialPort::PortNumber() const
{
    const std::lock_guard lock(m_lock);
    return m_session != nullptr ? m_session->portNumber : 0;
}

std::optional<LinkError> CSerialPort::Monitor(LinkWorker& worker, Session& session)
{
    const int fd = session.device.Get();

    std::vector<std::uint8_t> buffer(kReadChunk);
    std::deque<PendingWrite> writes;
    // Without EV_RXCHAR the port is only written to; poll still reports errors and hang-ups.
    const bool receive = (session.eventMask & EV_RXCHAR) != 0;
    std::optional<LinkError> failure;
    const auto deliver = [&](std::size_t count) {
        worker.HandOff([&] {
            // If the handler closes the port at byte 3 of 10, the other seven are not delivered.
            for (std::size_t i = 0; i < count && session.open && session.onByte; ++i) {
                session.onByte(buffer[i], session.portNumber);
            }
        });
    };

    while (!worker.StopRequested()) {
        // Rebuilt on each pass because POLLOUT is asked for only while something waits to be
        // written. An idle port can nearly always take bytes, so asking constantly would keep the
        // loop spinning.
        pollfd fds[3] = {
            {worker.StopFd(), POLLIN, 0},
            {fd, static_cast<short>((receive ? POLLIN : 0) | (writes.empty() ? 0 : POLLOUT)), 0},
            {session.writeEvent.Fd(), POLLIN, 0},
        };
        const bool timed = !writes.empty() && writes.front().deadline.has_value();
        // The wait ends at the front write's deadline, so a port that stays blocked still gets its
        // write cut short. Otherwise it has no limit.
        const int ready = ::poll(fds, 3, timed ? MillisecondsUntil(*writes.front().deadline) : -1);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            failure = LinkError{"poll()", errno};
            break;
        }
        // A stop request comes before everything else and ends the loop without a failure.
        if (fds[0].revents != 0) {
            break;
        }

        const short portEvents = fds[1].revents;
        if ((portEvents & POLLNVAL) != 0) {
            failure = LinkError{"poll()", EBADF};
            break;
        }

        if ((fds[2].revents & POLLIN) != 0) {
            // Reset before the queue is emptied: a write queued in between signals again and wakes
            // the next pass. In the opposite order its signal could be wiped out with its bytes
            // still waiting.
            session.writeEvent.Reset();
            const std::lock_guard lock(session.queueMutex);
            for (QByteArray& bytes : session.queued) {
                writes.push_back(PendingWrite{std::move(bytes), 0, std::nullopt});
            }
            session.queued.clear();
        }
        // Before the read: a device that went away with bytes still to write reports the write
        // that it refused.
        if (const std::optional<int> refused = WriteOut(fd, writes)) {
            failure = LinkError{"write()", *refused};
            break;
        }

        if ((portEvents & (POLLIN | POLLERR | POLLHUP)) != 0) {
            // While read still returns bytes a hang-up is not acted on, so what the device sent
            // before it went away is delivered first.
            const ssize_t count = receive ? ::read(fd, buffer.data(), buffer.size()) : 0;
            if (count > 0) {
                deliver(static_cast<std::size_t>(count));
            } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
                failure = LinkError{"read()", errno};
                break;
            } else if ((portEvents & (POLLERR | POLLHUP)) != 0) {
                // The device is gone (unplugged, or the other end of a pty closed).
                failure = LinkError{"read()", EIO};
                break;
            }
        }
    }
    // Cleared before the failure is reported, so IsOpen and WriteToPort already treat the port as
    // closed while the report is on its way.
    session.open = false;
    session.threadAlive = false;
    return failure;
}
