#pragma once

#include <QObject>

#include <map>
#include <memory>

class QTimer;

// The view's numbered timers: each repeats at its interval until stopped, and starting a running
// timer again restarts it with the new interval. Every tick reaches Timeout with the timer's
// number, on the view's thread.
class ViewTimers : public QObject
{
    Q_OBJECT

public:
    // The timers the view runs.
    static constexpr int kSourceSwitchFrame = 10; // the one-shot frame after a source switch
    static constexpr int kFactoryResetWait = 12;
    static constexpr int kDisplayPreview = 102;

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
