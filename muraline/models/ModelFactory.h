#pragma once

#include "models/ModelCodes.h"

#include <memory>
#include <optional>

class DeviceType_State;

// A new object of the class of a processor model code; null for a code without a model class
// (16 to 19, 31, 32, the separation family's 101 to 109, any other number).
std::unique_ptr<DeviceType_State> CreateDeviceType(ModelCode code);

// The hello answer's change of model: the model that the model byte and variant name replaces
// current, and its code is returned. A byte or variant that names no processor model leaves
// current in place and returns nothing, so the processor kind never loses its model object.
std::optional<ModelCode> ReplaceModelForHello(int helloIndex, int variant,
                                              std::unique_ptr<DeviceType_State>& current);
