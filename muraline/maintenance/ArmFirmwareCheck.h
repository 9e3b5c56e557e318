#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QByteArray>
#include <QString>

// Whether an ARM firmware file is made for the connected model. The file carries the model's
// identifier as a big-endian 32-bit number at a place that depends on the device kind: 256 bytes
// before its end in the separation kind, 10,240 bytes before its end in the processor kind; the
// video-wall and edge-blending kinds take any file. Returns the [MessageText] key of the refusal:
// "ARMFileSizeErrorText" for a file too short to hold the identifier, "ARMNotMatchDeviceText" for
// another model's identifier; empty when the file fits.
QString CheckArmFirmware(DeviceKind kind, ModelCode model, const QByteArray& content);
