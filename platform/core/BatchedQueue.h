#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace WindowMessage {

// Blocks of bytes from a worker thread to the objects of the UI thread, handed over in batches.
//
// A worker that waits for the UI thread after every block (a synchronous message per datagram)
// lets a sender on the network fill the UI thread's turns: the operator's input waits behind the
// queue. Here the worker queues and goes on; the receiver's thread takes at most a batch per turn
// of its event loop (so many blocks, or so long), then the loop runs its input and timers before
// the next batch. What waits is bounded: beyond the limits a new block is dropped, and while more
// than a batch waits, a block equal to one still waiting is dropped too (it would only repeat
// what the one waiting says, sooner than anyone could see it). Both are counted, and the count is
// logged from the receiver's thread at most once a second.
//
// Copies share one queue. Close it on the receiver's thread: nothing is delivered afterwards,
// also not to a batch that is being delivered (a handler may close the queue it is called by).
class BatchedQueue
{
public:
    struct Limits
    {
        int batchCount = 64;
        std::chrono::microseconds batchTime{4000};
        int waitingCount = 2048;
        qsizetype waitingBytes = 4 * 1024 * 1024;
    };

    // What became of the blocks offered.
    struct Counts
    {
        std::int64_t delivered = 0;
        std::int64_t dropped = 0;   // over the limits
        std::int64_t coalesced = 0; // equal to one waiting
    };

    enum class Offer
    {
        Queued,
        Coalesced,
        Dropped,
        Closed,
    };

    // deliver runs on receiver's thread, one block per call; name says what the blocks are in
    // the log line.
    BatchedQueue(QObject* receiver, std::function<void(const QByteArray& block)> deliver,
                 QString name, Limits limits);

    // From any thread.
    Offer Push(QByteArray block);

    // Receiver's thread: delivers every block waiting now, at once (the worker has ended and what
    // it received before goes first).
    void DeliverWaiting();
    void Close();

    // The totals since the queue was made; from any thread.
    Counts TotalCounts() const;
    int WaitingCount() const;

private:
    struct State;
    static void Drain(const std::shared_ptr<State>& state, bool whole);
    static void LogDrops(State& state, bool now);

    std::shared_ptr<State> m_state;
};

} // namespace WindowMessage
