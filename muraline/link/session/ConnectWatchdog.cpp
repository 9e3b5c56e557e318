/*
 * Keeps the time for the wait after a connect on a worker thread, while every decision is handed
 * to the owner's thread. Start replaces the running worker, and Run gives up at the first pause or
 * hand-off that reports a stop. The steps write their results into Run's local variables, so Run
 * relies on HandOff returning only once the step has run.
 */
#include "link/session/ConnectWatchdog.h"

#include <poll.h>

#include <cerrno>

namespace {

// Sleeps for pause unless the worker is stopped first; false when stopped.
bool Pause(const LinkWorker& worker, std::chrono::milliseconds pause)
{
    using Clock = std::chrono::steady_clock;
    // A fixed deadline keeps the whole pause at its length when a signal interrupts poll and the
    // loop goes round again.
    const Clock::time_point deadline = Clock::now() + pause;
    while (!worker.StopRequested()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast cuts off fractions, so less than a millisecond left counts as over, and a pause
        // of 0 succeeds at once unless a stop was requested.
        if (left.count() <= 0) {
            return true;
        }
        pollfd stop{worker.StopFd(), POLLIN, 0};
        if (poll(&stop, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            return false;
        }
    }
    return false;
}

} // namespace

ConnectWatchdog::ConnectWatchdog(QObject* owner) : m_owner(owner)
{}

ConnectWatchdog::~ConnectWatchdog()
{
    Stop();
}

void ConnectWatchdog::Start(WatchdogSteps steps, const WatchdogTiming& timing)
{
    Stop();
    m_worker = std::make_unique<LinkWorker>(m_owner);
    m_worker->Start(
        [steps = std::move(steps), timing](LinkWorker& worker) { Run(worker, steps, timing); });
}

void ConnectWatchdog::Stop()
{
    StopWorker(std::move(m_worker), m_stopped);
    ReapWorkers(m_stopped);
}

void ConnectWatchdog::Run(LinkWorker& worker, const WatchdogSteps& steps,
                          const WatchdogTiming& timing)
{
    bool answered = false;
    // With the default timing the repeats go out about 900, 1800 and 2700 ms after the start, each
    // only if no answer has come by then.
    for (int repeat = 0; repeat < timing.helloRepeats && !answered; ++repeat) {
        if (!Pause(worker, timing.helloInterval)) {
            return;
        }
        const bool handed = worker.HandOff([&] {
            answered = steps.isAnswered();
            if (!answered) {
                steps.sendHello();
            }
        });
        if (!handed) {
            return;
        }
    }
    if (!answered) {
        if (!Pause(worker, timing.timeOutDelay)) {
            return;
        }
        // An answer that came during the delay is found first and skips the time-out step.
        const bool handed =
            worker.HandOff([&] { answered = steps.isAnswered() || steps.timedOut(); });
        if (!handed || !answered) {
            return;
        }
    }
    bool offer = false;
    if (!worker.HandOff([&] { offer = steps.answered(); }) || !offer) {
        return;
    }
    if (Pause(worker, timing.syncDelay)) {
        worker.HandOff(steps.offerSync);
    }
}
