#pragma once

class DeviceIdentity;

// What the model table says of the connected device.

// The processor kind with a new-generation model code.
bool IsNewGenerationModel(const DeviceIdentity& device);
