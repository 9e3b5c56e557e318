#pragma once

#include <QObject>

class DeviceEvents;

// The device's screen gaps, which the screen-group reset copies into every group, and the screen
// group that the screen-gap, screen-group and brightness commands address. The screens own them
// (the gap reply and the screen-gap dialog set the gaps); the device-state reset returns the
// current group to 1 and leaves the gaps as they are. UI thread only.
class ScreenGaps : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultScreenGroup = 1;

    // Follows the device-state reset of events, which must outlive the gaps.
    explicit ScreenGaps(DeviceEvents& events, QObject* parent = nullptr);

    int Horizontal() const { return m_horizontal; }
    int Vertical() const { return m_vertical; }
    // Counted from 1; the frames refuse a group that does not fit their byte.
    int CurrentScreenGroup() const { return m_currentScreenGroup; }

    void SetGaps(int horizontal, int vertical);
    void SetCurrentScreenGroup(int group);

    // The current group back to 1.
    void Reset();

signals:
    void changed();

private:
    int m_horizontal = 0;
    int m_vertical = 0;
    int m_currentScreenGroup = kDefaultScreenGroup;
};
