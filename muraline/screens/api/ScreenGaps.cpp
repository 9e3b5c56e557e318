/*
 * Holds the screen gaps and the current screen group behind setters that emit changed() once per
 * real change, so storing an equal value notifies nobody.
 */
#include "screens/api/ScreenGaps.h"

#include "core/DeviceEvents.h"

ScreenGaps::ScreenGaps(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &ScreenGaps::Reset);
}

void ScreenGaps::SetGaps(int horizontal, int vertical)
{
    if (m_horizontal != horizontal || m_vertical != vertical) {
        m_horizontal = horizontal;
        m_vertical = vertical;
        emit changed();
    }
}

void ScreenGaps::SetCurrentScreenGroup(int group)
{
    if (m_currentScreenGroup != group) {
        m_currentScreenGroup = group;
        emit changed();
    }
}

void ScreenGaps::Reset()
{
    // Through the setter, so a group that is already 1 emits nothing.
    SetCurrentScreenGroup(kDefaultScreenGroup);
}
