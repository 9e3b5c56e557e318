/*
 * Carries calls from any thread into the receiver's thread through Qt's queued invocation, and
 * adds cancellation to it. The port shares one State with the calls it has queued; its mutex
 * guards the closed flag, the generation and the progress flags of a waiting Send. A queued call
 * compares the generation it was stamped with against the current one before it runs, while Close
 * changes both and wakes the waiting senders.
 */
#include "WindowMessage.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

namespace WindowMessage {

struct MessagePort::State
{
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;
    // Raised by every Close, so that a call queued before a Close/Reopen pair is still skipped.
    unsigned generation = 0;
};

MessagePort::MessagePort(QObject* receiver)
    : m_receiver(receiver), m_state(std::make_shared<State>())
{}

MessagePort::~MessagePort()
{
    Close();
}

bool MessagePort::Send(const std::function<void()>& call)
{
    QObject* receiver = m_receiver.data();
    if (receiver == nullptr || IsClosed()) {
        return false;
    }
    // Queuing here would block the very thread that has to run the call.
    if (QThread::currentThread() == receiver->thread()) {
        call();
        return true;
    }

    // Guarded by state->mutex. The running flag separates a call that can still be dropped from
    // one that the sender must wait out.
    struct Pending
    {
        bool running = false;
        bool done = false;
    };
    auto pending = std::make_shared<Pending>();
    std::shared_ptr<State> state = m_state;
    unsigned generation = 0;
    {
        const std::lock_guard lock(state->mutex);
        generation = state->generation;
    }
    // The call object lives on this thread's stack: the wait below outlasts any run of it.
    const std::function<void()>* callPointer = &call;
    const bool queued = QMetaObject::invokeMethod(
        receiver,
        [state, pending, generation, callPointer] {
            {
                // Held for the check and the mark alone, so the call itself may use this port,
                // even Close it, without a deadlock.
                const std::lock_guard lock(state->mutex);
                if (state->closed || state->generation != generation) {
                    return;
                }
                pending->running = true;
            }
            (*callPointer)();
            const std::lock_guard lock(state->mutex);
            pending->done = true;
            state->changed.notify_all();
        },
        Qt::QueuedConnection);
    if (!queued) {
        return false;
    }

    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [&] {
        const bool cancelled = state->closed || state->generation != generation;
        return pending->done || (cancelled && !pending->running);
    });
    return pending->done;
}

bool MessagePort::Post(std::function<void()> call)
{
    QObject* receiver = m_receiver.data();
    if (receiver == nullptr || IsClosed()) {
        return false;
    }
    std::shared_ptr<State> state = m_state;
    unsigned generation = 0;
    {
        const std::lock_guard lock(state->mutex);
        generation = state->generation;
    }
    // The closure owns the call, because the sender does not wait for it. It also holds the State,
    // which therefore outlives the port if need be.
    return QMetaObject::invokeMethod(
        receiver,
        [state, generation, call = std::move(call)] {
            {
                const std::lock_guard lock(state->mutex);
                if (state->closed || state->generation != generation) {
                    return;
                }
            }
            call();
        },
        Qt::QueuedConnection);
}

void MessagePort::Close()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->closed = true;
    ++m_state->generation;
    m_state->changed.notify_all();
}

void MessagePort::Reopen()
{
    const std::lock_guard lock(m_state->mutex);
    // The generation stays as Close left it: a call stamped 0 still finds 1 and is skipped.
    m_state->closed = false;
}

bool MessagePort::IsClosed() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->closed;
}

} // namespace WindowMessage
