#pragma once

#include "link/transport/DeviceLink.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// A device link in memory, for tests: the test feeds what the device would send, reads what the
// console wrote, and makes the link fail as the real ones do. Deliveries reach the owner's thread
// through its event loop, in the order they were fed. The test side may be used from any thread.
class MemoryLink final : public DeviceLink
{
public:
    explicit MemoryLink(LinkPath path = LinkPath::Network);
    ~MemoryLink() override; // closes, releasing stalled writers

    LinkPath Path() const override { return m_path; }
    // Takes any settings and keeps them (LastSettings), unless RefuseOpen set a refusal.
    std::optional<LinkOpenError> Open(const LinkSettings& settings, DeviceLinkOwner owner) override;
    void Close() override;
    bool IsOpen() const override;
    // Records the block, unless the link is closed or the block empty. Writes that fail
    // (FailWrites) end the connection, as a refused write ends a serial port; a stalled write waits
    // until ReleaseWrites, Close or its time-out, and fails unless released.
    bool Write(QByteArrayView bytes) override;
    std::chrono::milliseconds DrainTime(qsizetype) const override { return {}; }

    // Hands bytes to the owner as one delivery; nothing while the link is closed.
    void Feed(QByteArrayView bytes);
    // Ends the connection as a failed read would: the owner hears of error once.
    void InjectError(const LinkError& error);
    // From now on every write fails; the first ends the connection with error.
    void FailWrites(const LinkError& error);
    // From now on writes block until released, for timeout at most.
    void StallWrites(std::chrono::milliseconds timeout);
    // Lets stalled and later writes through.
    void ReleaseWrites();
    // The next opens fail with error; nothing undoes it.
    void RefuseOpen(const LinkOpenError& error);
    // Runs on the writer's thread after each recorded write (a test's device answers from it).
    void SetWriteObserver(std::function<void(const QByteArray& written)> observer);

    std::vector<QByteArray> Writes() const;
    std::optional<LinkSettings> LastSettings() const;

private:
    struct Connection;
    // Ends connection (when it is still the current one) and tells its owner; owner's thread.
    void Die(const std::shared_ptr<Connection>& connection, const LinkError& error);
    // Under m_mutex: marks the current connection dying and queues its end; false when none lives.
    bool StartDying(const LinkError& error);

    const LinkPath m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::shared_ptr<Connection> m_connection; // the open connection; null when closed
    std::vector<QByteArray> m_writes;
    std::optional<LinkSettings> m_lastSettings;
    std::optional<LinkOpenError> m_openRefusal;
    std::optional<LinkError> m_writeFailure;
    std::optional<std::chrono::milliseconds> m_stall;
    std::function<void(const QByteArray&)> m_writeObserver;
};
