#pragma once

#include <QObject>

class DeviceEvents;

// How the device switches a window's source: the effect, its time and the last shaped effect
// (the advanced one, which the kind file keeps). The wall owns them; the state read-back, the
// effect commands and a called scene set them. The device-state reset returns them to their
// defaults. UI thread only.
class SwitchEffects : public QObject
{
    Q_OBJECT

public:
    // The effects above this are the shaped-window effects.
    static constexpr int kLastPlainEffect = 2;

    // Returns to the defaults on every device-state reset of the events, which must outlive it.
    explicit SwitchEffects(DeviceEvents& events, QObject* parent = nullptr);

    int Effect() const { return m_values.switchEffect; }
    // Sixtieths of a second.
    int Time() const { return m_values.switchTime; }
    int LastShapedEffect() const { return m_values.lastShapedEffect; }

    // The effect; a shaped one is kept as the last shaped effect too.
    void SetEffect(int effect);
    void SetTime(int time);

    // Back to the defaults below.
    void Reset();

signals:
    void changed();

private:
    // The initialisers are the defaults.
    struct Values
    {
        int switchEffect = 2;
        int lastShapedEffect = 3;
        int switchTime = 36;
    };

    Values m_values;
};
