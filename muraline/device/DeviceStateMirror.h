#pragma once

#include "device/DeviceKind.h"
#include "device/DeviceSettings.h"
#include "device/ModelCode.h"

#include <QString>

#include <array>
#include <cstdint>

// The console's mirror of the connected device: the values its replies set, and the settings the
// device-state reset returns to their defaults. Owned by the main view and written by the reply
// handlers, on the UI thread only.
class DeviceStateMirror : public DeviceSettings
{
public:
    // Output cards of a separation device, and the count the hardware upgrade is offered; the
    // input-card reply and the demo device set them.
    int m_outputCardCount = 1;
    int m_upgradeOutputCardCount = 1;

    // Returns the settings to their defaults (the connection reminder's switch is read from the
    // model's folder by its owner on the same reset). The link is left as it is (the device kind
    // and model are the device profile's); the wall drawing is reset by its owner on the
    // device-reset event.
    void ResetDeviceSettings(const QString& modelConfigFolder);
};
