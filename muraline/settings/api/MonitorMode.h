#pragma once

#include <QObject>

class DeviceEvents;

// What the device's monitor output shows, as the device's state holds it: the monitoring
// command stores the mode (0 to 3) its dialog closes on, the read-back the device's and a called
// scene its file's, unchecked; a saved scene reads it. The device-state reset returns it to 0.
// UI thread only.
class MonitorMode : public QObject
{
    Q_OBJECT

public:
    // Follows the device-state reset of the events, which must outlive the mode.
    explicit MonitorMode(DeviceEvents& events, QObject* parent = nullptr);

    int Mode() const { return m_mode; }
    // Emits changed when the mode is another.
    void SetMode(int mode);
    void Reset();

signals:
    void changed();

private:
    int m_mode = 0;
};
