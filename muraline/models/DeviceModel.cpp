#include "models/DeviceModel.h"

#include "device/DeviceIdentity.h"
#include "models/ModelCodes.h"

bool IsNewGenerationModel(const DeviceIdentity& device)
{
    return device.Kind() == DeviceKind::Processor && IsNewGenerationModelCode(device.Model());
}

std::array<std::uint8_t, kUserModeTableSize>& UserModeSavedTable(DeviceStateMirror& state,
                                                                 const DeviceIdentity& device)
{
    return state.UserModeSavedTable(device.Kind(), IsNewGenerationModel(device));
}
