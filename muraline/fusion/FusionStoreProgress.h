#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class FusionPushWorker;

// The progress of a store of a channel in its controller, as its window shows it: a tick every
// 120 ms moves the position on by one up to 100; the progress ends when the store's push has
// ended, full when its last datagram has gone and short of full, saying so, when the link refused
// one. UI thread only.
class FusionStoreProgress : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimerId = 1;
    static constexpr std::chrono::milliseconds kTick{120};
    static constexpr int kFull = 100;

    // Follows the push of key on pushes, which must outlive the progress.
    FusionStoreProgress(FusionPushWorker& pushes, int key, QObject* parent = nullptr);

    int Position() const { return m_position; }
    bool Running() const { return m_running; }

    // One tick of the timer.
    void Tick();
    // The window was closed: the bar shows full and stops; the store goes on.
    void Close();

signals:
    void positionChanged(int position);
    // stored: every datagram of the store went out.
    void ended(bool stored);

private:
    void End(bool stored);
    void SetPosition(int position);

    int m_key;
    QTimer m_timer;
    int m_counter = 0;
    int m_position = 0;
    bool m_running = true;
};
