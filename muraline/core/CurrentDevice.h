#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QString>

class DeviceType_State;

// Which device the console works with, as every controller may ask: its kind, its model code, the
// model object of the processor kind (null in the kinds whose frames carry the source numbers
// themselves), and the model's folder under the program folder. The device profile answers it.
// UI thread only.
class CurrentDevice
{
public:
    virtual ~CurrentDevice() = default;

    virtual DeviceKind Kind() const = 0;
    virtual ModelCode Model() const = 0;
    virtual DeviceType_State* ModelObject() const = 0;
    // The program's folder followed by the current model's folder.
    virtual QString ModelConfigFolder() const = 0;
    // The processor kind with a model code of the new generation.
    virtual bool IsNewGeneration() const = 0;
};
