#pragma once

#include <QObject>

// Whether the schedule runs ("Task_State"). The schedule's controller owns it; the state
// read-back and the factory default set it through SetRunning. The device-state reset leaves it
// as it is. UI thread only.
class ScheduleRunning : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool IsRunning() const { return m_running; }
    void SetRunning(bool running);

signals:
    void changed(bool running);

private:
    bool m_running = false;
};
