#pragma once

#include "fusion/FusionPushClock.h"
#include "link/session/DeviceLinkRef.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// One datagram of a push and the gap the controller is given after it.
struct FusionDatagram
{
    QByteArray bytes;
    std::chrono::microseconds gapAfter{0};
};

// Sends the fusion pushes on a thread of its own, so that the gaps the controllers need never
// hold up the window. Each push goes to the link it was given (a sender's reference, taken when it
// was queued: pushes go to the controller they were meant for). A push's datagrams leave in order,
// one push after the other; a push that is still queued when a new one for the same key (a
// channel) and the same link comes is replaced by it in its place in the queue when the new one
// carries all the queued one does (its contents bits), and otherwise the new one queues behind
// it; the two never mix. Pushes go through the link's one thread-safe write.
// A push is paced to deadlines: each datagram is due the sum of the gaps before it after the
// push started, so that the time a wake-up comes late is made up by the next wait rather than
// added to every one. A datagram never follows the one before it by less than half that one's
// gap, so a long stall is not made up by a burst. A datagram without a gap follows at once.
class FusionPushWorker : public QObject
{
    Q_OBJECT

public:
    explicit FusionPushWorker(QObject* parent = nullptr);
    // Paces by clock, which must outlive the worker.
    explicit FusionPushWorker(FusionPushClock& clock, QObject* parent = nullptr);
    // Drops what is queued and ends the push under way at its next datagram.
    ~FusionPushWorker() override;

    FusionPushWorker(const FusionPushWorker&) = delete;
    FusionPushWorker& operator=(const FusionPushWorker&) = delete;

    // Queues datagrams for link, whose link must outlive the worker; a held link takes nothing.
    // contents tells what the push carries (the caller's bits); 0 says nothing, and such a push
    // is never replaced.
    void Push(DeviceLinkRef link, int key, std::vector<FusionDatagram> datagrams,
              unsigned contents = 0);
    // What the last push for key that waits in the queue (not yet started) carries; none when
    // there is none.
    std::optional<unsigned> Queued(int key) const;
    // Whether no push waits and none is under way.
    bool Idle() const;

signals:
    // After each datagram that went out (on the worker's thread; connect queued).
    void progress(int key, int sent, int total);
    // A push ended: every datagram sent (sent == total), or a write the link refused stopped it.
    void finished(int key, int sent, int total);

private:
    struct Job
    {
        DeviceLinkRef link;
        int key = 0;
        std::vector<FusionDatagram> datagrams;
        unsigned contents = 0;
    };

    void Run();
    // Sends the job's datagrams and reports its end; false when the worker is stopping.
    bool Send(const Job& job);
    // Waits until deadline; false when the worker is stopping.
    bool WaitUntil(FusionPushClock::TimePoint deadline);
    bool Stopping() const;

    FusionPushClock& m_clock;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    bool m_stopping = false;
    bool m_running = false;
    std::thread m_thread;
};
