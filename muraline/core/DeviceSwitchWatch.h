#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QObject>

class CurrentDevice;
class DeviceEvents;

// Tells when the console took another device kind or model: a device reset or a model refresh
// that leaves the kind and model as they were (a state read-back, a factory default) is not a
// switch. For what was laid out for one device and must start afresh for another. UI thread only.
class DeviceSwitchWatch : public QObject
{
    Q_OBJECT

public:
    // The device and its events must outlive the watch; it starts from the device as it is now.
    DeviceSwitchWatch(const CurrentDevice& device, DeviceEvents& events, QObject* parent = nullptr);

signals:
    void switched();

private:
    void Check();

    const CurrentDevice& m_device;
    DeviceKind m_kind;
    ModelCode m_model;
};
