#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// Runs the calling thread's event loop until done() holds or timeoutMs pass; returns done(). The
// links hand what they receive to the UI thread through its event loop, so a test spins it while
// it waits for deliveries. The loop sleeps between events; a short timer wakes it to look at the
// clock.
template <class Predicate>
bool SpinEventLoop(Predicate done, int timeoutMs = 5000)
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

// Runs the event loop for a while, so that anything still on its way would arrive.
inline void SpinEventLoopFor(int milliseconds)
{
    SpinEventLoop([] { return false; }, milliseconds);
}
