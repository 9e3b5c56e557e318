#pragma once

#include <QObject>

class QSocketNotifier;

// Brings SIGTERM and SIGINT (a logout, `kill`, Ctrl+C) into the event loop. The handler only
// writes the signal's number into a pipe whose reading end a notifier watches, so what the program
// does about it runs as any other event, never inside the handler. One object at a time in the
// process; the handlers that were there before come back when it goes. UI thread only.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or the handlers could not be set up (logged); the signals then end the
    // program as they would without it.
    bool IsInstalled() const { return m_installed; }

signals:
    // A termination signal arrived; several that arrive together are told once.
    void Requested(int signalNumber);

private:
    void OnReadable();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    bool m_installed = false;
};
