#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// Runs the calling thread's event loop until done() holds or timeoutMs pass; returns done(). The
// links hand what they receive to the UI thread through its event loop, so a test spins it while
// it waits for deliveries. The loop sleeps between events; a short timer wakes it to look at the
// clock.
template <class Predicate>
bool SpinEventLoop(Predicate done, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(5);
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return done();
}

// Runs the event loop for a while. Only for a check that nothing more happens where no event
// marks the end of what could happen (a watchdog's worker thread keeps its own time): such a wait
// can miss a late event on a loaded machine, never fail a sound run. A test that waits for
// something to arrive waits for the condition instead.
inline void SpinEventLoopFor(int milliseconds)
{
    SpinEventLoop([] { return false; }, milliseconds);
}

// Runs the event loop until every event posted to this thread before the call (queued calls among
// them) has been delivered: a call queued behind them must have run, and posted events run in
// the order they were posted.
inline bool RunPostedEvents()
{
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    return SpinEventLoop([&ran] { return ran; });
}
