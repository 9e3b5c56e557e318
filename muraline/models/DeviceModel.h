#pragma once

#include "device/DeviceStateMirror.h"

// What the model table says of the connected device.

// The processor kind with a new-generation model code.
bool IsNewGenerationModel(const DeviceStateMirror& state);

// The user-mode saved-flag table that the connected device uses.
std::array<std::uint8_t, kUserModeTableSize>& UserModeSavedTable(DeviceStateMirror& state);
