#pragma once

#include <QObject>

class DeviceEvents;

// The flags of the wall's context menu for the window under it: its part and freeze states, and
// the value the state replies leave for it. The wall owns them; the canvas and the window-state
// commands set them. The device-state reset clears them. UI thread only.
class WindowMenuFlags : public QObject
{
    Q_OBJECT

public:
    // Clears them on every device-state reset of the events, which must outlive it.
    explicit WindowMenuFlags(DeviceEvents& events, QObject* parent = nullptr);

    bool WindowPart() const { return m_values.windowPart; }
    void SetWindowPart(bool part);
    bool WindowFreeze() const { return m_values.windowFreeze; }
    void SetWindowFreeze(bool freeze);
    int StateReplyValue() const { return m_values.stateReplyValue; }
    void SetStateReplyValue(int value);

    // Back to the defaults below.
    void Reset();

signals:
    void changed();

private:
    // The initialisers are the defaults.
    struct Values
    {
        bool windowPart = false;
        bool windowFreeze = false;
        int stateReplyValue = 0;
    };

    Values m_values;
};
