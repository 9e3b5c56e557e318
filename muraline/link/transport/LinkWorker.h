#pragma once

#include "WindowMessage.h"
#include "link/transport/EventFd.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// The worker thread of a link, with the channel by which it hands what it received to the owner's
// thread and waits until the owner has handled it.
//
// The owner stops it with RequestStop: the stop event wakes the worker, the channel closes so that
// a hand-off still waiting for the owner is released and skipped, and nothing is handed over
// afterwards. Then the owner joins it. Joining is impossible from inside one of the worker's own
// hand-offs (a reply handler that disconnects, or a modal box opened by one in which the user
// disconnects): the worker waits there for the owner's call to return. StopWorker then keeps the
// worker in a list until ReapWorkers finds the hand-off returned; the worker ends as soon as it
// returns.
class LinkWorker
{
public:
    explicit LinkWorker(QObject* owner);
    ~LinkWorker(); // stops and joins
    LinkWorker(const LinkWorker&) = delete;
    LinkWorker& operator=(const LinkWorker&) = delete;

    void Start(std::function<void(LinkWorker&)> body);

    // Worker side.
    bool StopRequested() const { return m_stop.load(); }
    int StopFd() const { return m_stopEvent.Fd(); }
    // Runs call in the owner's thread and waits for it; false when stopped (call did not run).
    bool HandOff(const std::function<void()>& call);
    // Queues call for the owner's thread; it is skipped when the worker is stopped before it runs.
    bool Post(std::function<void()> call);

    // Owner side.
    void RequestStop();
    bool InHandOff() const { return m_handOffDepth > 0; }
    // Joins unless the owner's thread is inside one of this worker's hand-offs.
    bool TryJoin();

private:
    EventFd m_stopEvent;
    WindowMessage::MessagePort m_port;
    std::atomic<bool> m_stop{false};
    int m_handOffDepth = 0; // owner's thread only
    std::thread m_thread;
};

using StoppedWorkers = std::vector<std::unique_ptr<LinkWorker>>;

// Stops worker and joins it, or keeps it in stopped when it cannot be joined yet.
void StopWorker(std::unique_ptr<LinkWorker> worker, StoppedWorkers& stopped);

// Joins the kept workers whose hand-off has returned.
void ReapWorkers(StoppedWorkers& stopped);
