#pragma once

#include <QProcess>

#include <functional>
#include <memory>

// The receiver program of the monitor stream that the preview controller starts for the live
// preview, and how often it was started. It is stopped when the preview ends and when the program
// closes.
class MonitorReceiver
{
public:
    ~MonitorReceiver();

    // Takes over a started receiver process.
    void Adopt(std::unique_ptr<QProcess> process);
    bool IsRunning() const;
    // Whether the adopted receiver ended by itself (it was not stopped here).
    bool HasEnded() const;
    // The running receiver's process id; 0 while none runs.
    qint64 ProcessId() const;

    // Ends the receiver (asked to terminate, killed when it does not end within a second) and
    // resets the start counter.
    void Stop();

    int m_startCount = 0;
    // Runs first in every Stop: the in-process decoder of the live preview stops with it (one
    // receiver at a time). Set by the preview controller.
    std::function<void()> m_onStop;

private:
    std::unique_ptr<QProcess> m_process;
};
