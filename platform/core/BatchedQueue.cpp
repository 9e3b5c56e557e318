/*
 * Carries byte blocks from any thread to a callback on the receiver's thread, through a state
 * guarded by a mutex. Push stores a block and posts a Drain call to the receiver's event loop
 * unless one is already pending. Drain delivers a batch and posts itself again while blocks
 * remain, so at most one posted call is outstanding. Copies of the queue and posted calls hold the
 * same shared state, which therefore outlives the queue object if a call is still pending.
 */
#include "BatchedQueue.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <deque>
#include <mutex>

namespace WindowMessage {

namespace {

constexpr qint64 kLogIntervalMs = 1000;

} // namespace

struct BatchedQueue::State
{
    QPointer<QObject> receiver;
    std::function<void(const QByteArray&)> deliver;
    QString name;
    Limits limits;

    mutable std::mutex mutex;
    std::deque<QByteArray> waiting;
    // How many of each block wait: what a new block is compared with.
    QHash<QByteArray, int> waitingCopies;
    qsizetype waitingBytes = 0;
    // True from the posting of a Drain call until a Drain finds nothing left or cannot be posted;
    // it keeps Push from posting one call per block.
    bool drainQueued = false;
    bool closed = false;
    Counts total;
    Counts unlogged;

    // Receiver's thread only.
    QElapsedTimer sinceLog;

    // Under the mutex: the next block, or none when closed or empty.
    bool Take(QByteArray& block)
    {
        if (closed || waiting.empty()) {
            return false;
        }
        block = std::move(waiting.front());
        waiting.pop_front();
        waitingBytes -= block.size();
        // The count goes down with each copy taken and the entry disappears at zero, so contains()
        // in Push means that an equal block really waits.
        const auto copies = waitingCopies.find(block);
        if (copies != waitingCopies.end() && --copies.value() == 0) {
            waitingCopies.erase(copies);
        }
        return true;
    }
};

BatchedQueue::BatchedQueue(QObject* receiver, std::function<void(const QByteArray&)> deliver,
                           QString name, Limits limits)
    : m_state(std::make_shared<State>())
{
    m_state->receiver = receiver;
    m_state->deliver = std::move(deliver);
    m_state->name = std::move(name);
    m_state->limits = limits;
}

BatchedQueue::Offer BatchedQueue::Push(QByteArray block)
{
    State& state = *m_state;
    bool queueDrain = false;
    {
        const std::lock_guard lock(state.mutex);
        if (state.closed) {
            return Offer::Closed;
        }
        const int count = static_cast<int>(state.waiting.size());
        // Tested before the limits, so a repeat offered to a full queue counts as coalesced, not
        // as dropped. With a batchCount of 64, a repeat is still queued while 64 blocks wait and
        // is refused from 65 on.
        if (count > state.limits.batchCount && state.waitingCopies.contains(block)) {
            ++state.total.coalesced;
            ++state.unlogged.coalesced;
            return Offer::Coalesced;
        }
        if (count >= state.limits.waitingCount ||
            state.waitingBytes + block.size() > state.limits.waitingBytes) {
            ++state.total.dropped;
            ++state.unlogged.dropped;
            return Offer::Dropped;
        }
        // The size and the copy count must be taken before the block is moved into the queue.
        state.waitingBytes += block.size();
        ++state.waitingCopies[block];
        state.waiting.push_back(std::move(block));
        if (!state.drainQueued) {
            state.drainQueued = true;
            queueDrain = true;
        }
    }
    if (queueDrain) {
        QObject* receiver = state.receiver.data();
        const bool queued =
            receiver != nullptr &&
            QMetaObject::invokeMethod(
                receiver, [state = m_state] { Drain(state, false); }, Qt::QueuedConnection);
        // The block stays waiting; clearing the flag lets the next Push try to post again.
        if (!queued) {
            const std::lock_guard lock(state.mutex);
            state.drainQueued = false;
        }
    }
    return Offer::Queued;
}

void BatchedQueue::Drain(const std::shared_ptr<State>& state, bool whole)
{
    QElapsedTimer turn;
    turn.start();
    int delivered = 0;
    QByteArray block;
    for (;;) {
        // The check for delivered > 0 lets every turn deliver at least one block if one waits,
        // even with a tiny time limit.
        if (!whole && delivered > 0 &&
            (delivered >= state->limits.batchCount ||
             turn.nsecsElapsed() >= std::chrono::nanoseconds(state->limits.batchTime).count())) {
            break;
        }
        {
            // The lock ends before deliver runs, so workers can go on pushing and the handler may
            // itself call Push or Close without a deadlock.
            const std::lock_guard lock(state->mutex);
            if (!state->Take(block)) {
                break;
            }
        }
        state->deliver(block);
        ++delivered;
        {
            const std::lock_guard lock(state->mutex);
            ++state->total.delivered;
        }
    }
    LogDrops(*state, false);
    // drainQueued is left alone here: a call posted earlier is still to come and will clear it.
    if (whole) {
        return;
    }
    // Emptiness and flag are handled under one lock. A block pushed before it is seen here; one
    // pushed after it finds the flag cleared and posts a new call.
    const std::lock_guard lock(state->mutex);
    if (state->closed || state->waiting.empty()) {
        state->drainQueued = false;
        return;
    }
    // Queued behind what the event loop has gathered meanwhile: the input goes first.
    QObject* receiver = state->receiver.data();
    state->drainQueued = receiver != nullptr &&
                         QMetaObject::invokeMethod(
                             receiver, [state] { Drain(state, false); }, Qt::QueuedConnection);
}

void BatchedQueue::LogDrops(State& state, bool now)
{
    if (!now && state.sinceLog.isValid() && state.sinceLog.elapsed() < kLogIntervalMs) {
        return;
    }
    Counts drops;
    {
        // Taking and zeroing the counts in one step reports each drop once. Counts held back by
        // the interval stay in unlogged for a later call.
        const std::lock_guard lock(state.mutex);
        drops = std::exchange(state.unlogged, Counts{});
    }
    if (drops.dropped == 0 && drops.coalesced == 0) {
        return;
    }
    state.sinceLog.start();
    qWarning().noquote() << QStringLiteral("%1: %2 dropped over the limit, %3 dropped as repeats")
                                .arg(state.name)
                                .arg(drops.dropped)
                                .arg(drops.coalesced);
}

void BatchedQueue::DeliverWaiting()
{
    Drain(m_state, true);
}

void BatchedQueue::Close()
{
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->closed) {
            return;
        }
        m_state->closed = true;
        m_state->waiting.clear();
        m_state->waitingCopies.clear();
        m_state->waitingBytes = 0;
    }
    // Called after the lock is released, because LogDrops takes the same non-recursive mutex.
    LogDrops(*m_state, true);
}

BatchedQueue::Counts BatchedQueue::TotalCounts() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->total;
}

int BatchedQueue::WaitingCount() const
{
    const std::lock_guard lock(m_state->mutex);
    return static_cast<int>(m_state->waiting.size());
}

} // namespace WindowMessage
