/*
 * Remembers the kind and model last seen, and turns a reset or model change into a switched signal
 * only when either differs.
 */
#include "core/DeviceSwitchWatch.h"

#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"

DeviceSwitchWatch::DeviceSwitchWatch(const CurrentDevice& device, DeviceEvents& events,
                                     QObject* parent)
    : QObject(parent), m_device(device), m_kind(device.Kind()), m_model(device.Model())
{
    connect(&events, &DeviceEvents::deviceReset, this, &DeviceSwitchWatch::Check);
    connect(&events, &DeviceEvents::modelChanged, this, &DeviceSwitchWatch::Check);
}

void DeviceSwitchWatch::Check()
{
    const DeviceKind kind = m_device.Kind();
    const ModelCode model = m_device.Model();
    if (kind == m_kind && model == m_model) {
        return;
    }
    // Stored before the emit, so a slot that causes another check compares with the new device.
    m_kind = kind;
    m_model = model;
    emit switched();
}
