/*
 * Imitates a device link with one Connection per successful open, shared by the link and the calls
 * queued for the owner. Fed bytes and failures are posted to the connection's port and reach the
 * owner from there, while writes are recorded at once. A failure first marks the connection dying,
 * which shuts out further traffic, and the queued end then clears it and tells the owner. One
 * mutex guards the shared state; the owner's handlers and the write observer run outside it, so
 * they may call back into the link.
 */
#include "link/transport/MemoryLink.h"

#include "WindowMessage.h"

struct MemoryLink::Connection
{
    // The port takes the window from the stored owner, because linkOwner is already moved from;
    // this relies on owner being declared before port.
    explicit Connection(DeviceLinkOwner linkOwner) : owner(std::move(linkOwner)), port(owner.window)
    {}

    DeviceLinkOwner owner;
    WindowMessage::MessagePort port;
    bool dying = false; // under the link's mutex: its end is on the way to the owner
};

MemoryLink::MemoryLink(LinkPath path) : m_path(path)
{}

MemoryLink::~MemoryLink()
{
    Close();
}

std::optional<LinkOpenError> MemoryLink::Open(const LinkSettings& settings, DeviceLinkOwner owner)
{
    Close();
    const std::lock_guard lock(m_mutex);
    // Kept before the refusal is checked, so LastSettings also shows the settings of a refused
    // open.
    m_lastSettings = settings;
    if (m_openRefusal) {
        return m_openRefusal;
    }
    m_connection = std::make_shared<Connection>(std::move(owner));
    return std::nullopt;
}

void MemoryLink::Close()
{
    std::shared_ptr<Connection> connection;
    {
        const std::lock_guard lock(m_mutex);
        // Emptying m_connection under the mutex makes a stalled writer's gone() true when it
        // wakes.
        connection = std::move(m_connection);
        m_released.notify_all();
    }
    if (connection != nullptr) {
        connection->port.Close();
    }
}

bool MemoryLink::IsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_connection != nullptr && !m_connection->dying;
}

bool MemoryLink::Write(QByteArrayView bytes)
{
    const QByteArray block = bytes.toByteArray();
    std::function<void(const QByteArray&)> observer;
    {
        std::unique_lock lock(m_mutex);
        // The reference keeps this connection's address from being reused, so a link reopened
        // during a stall compares as different and the old write fails.
        const std::shared_ptr<Connection> connection = m_connection;
        const auto gone = [&] {
            return m_connection != connection || connection->dying;
        };
        if (connection == nullptr || gone() || block.isEmpty()) {
            return false;
        }
        if (m_writeFailure) {
            StartDying(*m_writeFailure);
            return false;
        }
        if (m_stall) {
            const std::chrono::milliseconds timeout = *m_stall;
            // The wait also ends with true when the connection has gone, hence the second check
            // below. With a 50 ms stall, a release after 20 ms lets the block be recorded; without
            // one the write fails after 50 ms and the connection stays open.
            const bool released =
                m_released.wait_for(lock, timeout, [&] { return !m_stall || gone(); });
            if (!released || gone()) {
                return false;
            }
        }
        m_writes.push_back(block);
        observer = m_writeObserver;
    }
    // Called without the lock, since an observer that answers through Feed takes the same
    // non-recursive mutex.
    if (observer) {
        observer(block);
    }
    return true;
}

void MemoryLink::Feed(QByteArrayView bytes)
{
    const std::lock_guard lock(m_mutex);
    const std::shared_ptr<Connection> connection = m_connection;
    if (connection == nullptr || connection->dying) {
        return;
    }
    // The queued call owns a copy of the bytes, because the caller's view may be gone when it
    // runs.
    connection->port.Post([connection, block = bytes.toByteArray(), path = m_path] {
        if (connection->owner.onReceived) {
            connection->owner.onReceived(
                std::span(reinterpret_cast<const std::uint8_t*>(block.constData()),
                          static_cast<std::size_t>(block.size())),
                path);
        }
    });
}

void MemoryLink::InjectError(const LinkError& error)
{
    const std::lock_guard lock(m_mutex);
    StartDying(error);
}

void MemoryLink::FailWrites(const LinkError& error)
{
    const std::lock_guard lock(m_mutex);
    m_writeFailure = error;
}

void MemoryLink::StallWrites(std::chrono::milliseconds timeout)
{
    const std::lock_guard lock(m_mutex);
    m_stall = timeout;
}

void MemoryLink::ReleaseWrites()
{
    const std::lock_guard lock(m_mutex);
    m_stall.reset();
    m_released.notify_all();
}

void MemoryLink::RefuseOpen(const LinkOpenError& error)
{
    const std::lock_guard lock(m_mutex);
    m_openRefusal = error;
}

void MemoryLink::SetWriteObserver(std::function<void(const QByteArray&)> observer)
{
    const std::lock_guard lock(m_mutex);
    m_writeObserver = std::move(observer);
}

std::vector<QByteArray> MemoryLink::Writes() const
{
    const std::lock_guard lock(m_mutex);
    return m_writes;
}

std::optional<LinkSettings> MemoryLink::LastSettings() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastSettings;
}

bool MemoryLink::StartDying(const LinkError& error)
{
    const std::shared_ptr<Connection> connection = m_connection;
    if (connection == nullptr || connection->dying) {
        return false;
    }
    // Set under the caller's lock, so a second failure finds it and queues no second end.
    connection->dying = true;
    m_released.notify_all();
    connection->port.Post([this, connection, error] { Die(connection, error); });
    return true;
}

void MemoryLink::Die(const std::shared_ptr<Connection>& connection, const LinkError& error)
{
    {
        const std::lock_guard lock(m_mutex);
        // Close or a new Open may have come before this queued call; the owner then hears nothing
        // of the old failure.
        if (m_connection != connection) {
            return;
        }
        m_connection.reset();
    }
    connection->port.Close();
    if (connection->owner.onDisconnected) {
        connection->owner.onDisconnected(error);
    }
}
