#pragma once

#include <QString>

// The connection reminder's switch, as the model's "Config.ini" [Infomation]
// "ConnectStateSwitch" keeps it: on unless the file says 0. The device-state reset reads it, the
// ribbon's command turns it over and stores it. UI thread only.
class ReminderSwitch
{
public:
    bool IsOn() const { return m_on; }

    // Reads it from the Config.ini of the model's folder; no file or no value reads as on.
    void ReadFrom(const QString& modelConfigFolder);
    // Sets it to the opposite of what the model's file says now (the file may have changed since
    // the last reset) and writes that back, making the folder where it is missing.
    void TurnOver(const QString& modelConfigFolder);

private:
    bool m_on = true;
};
