/*
 * Combines the device kind and the model code; both tests must pass.
 */
#include "models/DeviceModel.h"

#include "device/DeviceIdentity.h"
#include "models/ModelCodes.h"

bool IsNewGenerationModel(const DeviceIdentity& device)
{
    return device.Kind() == DeviceKind::Processor && IsNewGenerationModelCode(device.Model());
}
