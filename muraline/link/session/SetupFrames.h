#pragma once

#include "device/DeviceKind.h"

#include <QString>

// The frames of connecting and of the communication set-up, as frame text.
namespace SetupFrames {

// E9 01 01 00 00: announces the console and asks the device who it is. In the processor kind
// byte 3 carries the model's kind code.
QString Hello(DeviceKind kind, int modelCode);
// E9 01 F8 00 00: does the device hold state to synchronise?
QString StateQuery();
// E9 01 05 00 00: the whole device state.
QString ReadBack();
// E9 01 F9 F9 F9: the device resets its network settings.
QString ResetNet();

// EA 01 48 00 15 B7, the device address, the gateway and the subnet mask (four bytes each, in
// text order), the checksum of the 18 bytes before it, 0D 0A. Empty (nothing to send) when a text
// is not a dotted IPv4 address.
QString NetConfig(const QString& deviceIp, const QString& gateway, const QString& subnetMask);

// E9, the mode byte (01 loop-out, 00 control), 17, the two baud indexes of the device's serial
// ports: sets the device's own serial rates.
QString ComConfig(bool com2Control, int com1BaudIndex, int com2BaudIndex);

// E9 01 18 00 <baudIndex>: answered only when the device listens at that rate.
QString BaudProbe(int baudIndex);
// E9 01 1A 00 00: asks for the device's address, gateway and subnet mask.
QString NetSettingsQuery();

} // namespace SetupFrames
