#pragma once

#include <QObject>

#include <map>
#include <memory>

class QTimer;

// The session's numbered timers: each repeats at its interval until stopped, and starting a running
// timer again restarts it with the new interval. Every tick reaches Timeout with the timer's
// number, on the view's thread.
class ViewTimers : public QObject
{
    Q_OBJECT

public:
    // The timers the view runs. The transfers' time-outs are the running transfer's own
    // (TransferRun), the connection reminder (200) the connector's (DeviceConnector).
    static constexpr int kScheduleTick = 1;          // the timed tasks, every second
    static constexpr int kSourceSwitchFrame = 10;    // the one-shot frame after a source switch
    static constexpr int kScreenGroupsWait = 11;     // the device's 9 s after new screen groups
    static constexpr int kFactoryResetWait = 12;     // its 12 s after the factory defaults
    static constexpr int kFactoryResetWait3150 = 13; // the same wait of the 3150
    static constexpr int kUserModeReplay = 50;       // the twelve user modes into the device
    static constexpr int kScreenOpen = 100;          // the displays' power sequences
    static constexpr int kScreenClose = 101;
    static constexpr int kDisplayPreview = 102; // the wall-stream receiver's start

    explicit ViewTimers(QObject* parent = nullptr);
    ~ViewTimers() override;

    void Start(int id, int intervalMs);
    void Stop(int id);
    bool IsActive(int id) const;

signals:
    void Timeout(int id);

private:
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};
