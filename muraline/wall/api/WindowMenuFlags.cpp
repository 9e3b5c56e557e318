/*
 * Keeps the context menu's flags and emits changed() from a setter when the value differs. A reset
 * swaps in a fresh Values and emits changed() without comparing, so listeners hear of it even when
 * nothing differed.
 */
#include "wall/api/WindowMenuFlags.h"

#include "core/DeviceEvents.h"
#include "wall/api/AssignChanged.h"

WindowMenuFlags::WindowMenuFlags(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &WindowMenuFlags::Reset);
}

void WindowMenuFlags::SetWindowPart(bool part)
{
    if (AssignChanged(m_values.windowPart, part)) {
        emit changed();
    }
}

void WindowMenuFlags::SetWindowFreeze(bool freeze)
{
    if (AssignChanged(m_values.windowFreeze, freeze)) {
        emit changed();
    }
}

void WindowMenuFlags::SetStateReplyValue(int value)
{
    if (AssignChanged(m_values.stateReplyValue, value)) {
        emit changed();
    }
}

void WindowMenuFlags::Reset()
{
    m_values = Values{};
    emit changed();
}
