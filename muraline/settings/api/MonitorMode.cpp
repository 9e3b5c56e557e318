/*
 * Keeps one mode number and signals only when it differs, which also makes a repeated device reset
 * silent.
 */
#include "settings/api/MonitorMode.h"

#include "core/DeviceEvents.h"

MonitorMode::MonitorMode(DeviceEvents& events, QObject* parent) : QObject(parent)
{
    connect(&events, &DeviceEvents::factsReset, this, &MonitorMode::Reset);
}

void MonitorMode::SetMode(int mode)
{
    if (m_mode != mode) {
        m_mode = mode;
        emit changed();
    }
}

void MonitorMode::Reset()
{
    SetMode(0);
}
