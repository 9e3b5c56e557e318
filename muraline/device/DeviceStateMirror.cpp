/*
 * Assigns through the base class, so the output card counts keep their values.
 */
#include "device/DeviceStateMirror.h"

void DeviceStateMirror::ResetDeviceSettings(const QString& /*modelConfigFolder*/)
{
    static_cast<DeviceSettings&>(*this) = DeviceSettings{};
}
