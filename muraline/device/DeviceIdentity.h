#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

// Which device the console works with, as far as the frames and the replies depend on it: its kind
// and its model code. The device profile answers it (core/CurrentDevice.h asks more of it); the
// link layer reads nothing else of the device's identity. UI thread only.
class DeviceIdentity
{
public:
    virtual ~DeviceIdentity() = default;

    virtual DeviceKind Kind() const = 0;
    virtual ModelCode Model() const = 0;
};
