/*
 * Keeps the switch effect and time, emitting changed() once per setter call that altered something
 * and on every reset.
 */
#include "wall/api/SwitchEffects.h"

#include "core/DeviceEvents.h"
#include "wall/api/AssignChanged.h"

SwitchEffects::SwitchEffects(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &SwitchEffects::Reset);
}

void SwitchEffects::SetEffect(int effect)
{
    // With 5 and then 1, the effect ends at 1 and the last shaped one stays 5.
    const bool shapedChanged =
        effect > kLastPlainEffect && AssignChanged(m_values.lastShapedEffect, effect);
    if (AssignChanged(m_values.switchEffect, effect) || shapedChanged) {
        emit changed();
    }
}

void SwitchEffects::SetTime(int time)
{
    if (AssignChanged(m_values.switchTime, time)) {
        emit changed();
    }
}

void SwitchEffects::Reset()
{
    m_values = Values{};
    emit changed();
}
