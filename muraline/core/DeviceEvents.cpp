/*
 * Keeps the connected flag in step with the connection signals, setting it before each emit.
 */
#include "core/DeviceEvents.h"

void DeviceEvents::NotifyConnected()
{
    m_connected = true;
    emit connected();
}

void DeviceEvents::NotifyDisconnected()
{
    if (!m_connected) {
        return;
    }
    m_connected = false;
    emit disconnected();
}
