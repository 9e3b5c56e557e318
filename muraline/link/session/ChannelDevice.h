#pragma once

#include "device/DeviceIdentity.h"

// The device a channel's reception and dispatcher frame and route by: the one its owner handed in,
// or until then the processor kind on the console's first model, where the device profile starts.
// UI thread only.
class ChannelDevice final : public DeviceIdentity
{
public:
    DeviceKind Kind() const override
    {
        return m_device != nullptr ? m_device->Kind() : DeviceKind::Processor;
    }
    ModelCode Model() const override
    {
        return m_device != nullptr ? m_device->Model() : kStartModelCode;
    }

    // The device asked from now on; null goes back to the start. It must outlive its use here.
    void Set(const DeviceIdentity* device) { m_device = device; }

private:
    const DeviceIdentity* m_device = nullptr;
};
