#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class DeviceLink;

// One datagram of a push and the gap the controller is given after it.
struct FusionDatagram
{
    QByteArray bytes;
    std::chrono::microseconds gapAfter{0};
};

// Sends the fusion pushes on a thread of its own, so that the gaps the controllers need never
// hold up the window. A push's datagrams leave in order, one push after the other; a push that
// is still queued when a new one for the same key (a channel) comes is replaced by it in its
// place in the queue when the new one carries all the queued one does (its contents bits) and no
// hold lies between them, and otherwise the new one queues behind it; the two never mix. Pushes go
// through the link's one thread-safe write.
class FusionPushWorker : public QObject
{
    Q_OBJECT

public:
    // link must outlive the worker.
    explicit FusionPushWorker(DeviceLink& link, QObject* parent = nullptr);
    // Drops what is queued and ends the push under way at its next datagram.
    ~FusionPushWorker() override;

    FusionPushWorker(const FusionPushWorker&) = delete;
    FusionPushWorker& operator=(const FusionPushWorker&) = delete;

    // contents tells what the push carries (the caller's bits); 0 says nothing, and such a push
    // is never replaced.
    void Push(int key, std::vector<FusionDatagram> datagrams, unsigned contents = 0);
    // What the last push for key that waits in the queue (not yet started) carries; none when
    // there is none.
    std::optional<unsigned> Queued(int key) const;
    // Whether no push waits and none is under way.
    bool Idle() const;
    // Queues a hold: once every push before it has gone, the worker reports held(key) and sends
    // nothing until Release. Then datagrams go as a push of key when send, or are dropped (no
    // finished report for them). A hold is never replaced.
    void PushHold(int key, std::vector<FusionDatagram> datagrams);
    void Release(bool send);

signals:
    // After each datagram that went out (on the worker's thread; connect queued).
    void progress(int key, int sent, int total);
    // A push ended: every datagram sent (sent == total), or a write the link refused stopped it.
    void finished(int key, int sent, int total);
    // The worker reached a hold of key and waits for Release.
    void held(int key);

private:
    struct Job
    {
        int key = 0;
        std::vector<FusionDatagram> datagrams;
        unsigned contents = 0;
        bool hold = false;
    };

    void Run();
    // Sends the job's datagrams and reports its end; false when the worker is stopping.
    bool Send(const Job& job);
    // Waits out the gap; false when the worker is stopping.
    bool Wait(std::chrono::microseconds gap);
    // Reports the hold and waits for its release: whether to send, none when stopping.
    std::optional<bool> Hold(int key);

    DeviceLink& m_link;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    bool m_stopping = false;
    bool m_running = false;
    std::optional<bool> m_release;
    std::thread m_thread;
};
