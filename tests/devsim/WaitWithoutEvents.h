#pragma once

#include <QElapsedTimer>
#include <QThread>

// Waits until done() holds or timeoutMs pass without running the calling thread's event loop;
// returns done(). For a condition another thread brings about while what it hands to the UI
// thread must stay undelivered.
template <class Predicate>
bool WaitWithoutEvents(Predicate done, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QThread::usleep(500);
    }
    return done();
}
