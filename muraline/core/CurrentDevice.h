#pragma once

#include "device/DeviceIdentity.h"

#include <QString>

class DeviceType_State;

// Which device the console works with, as every controller may ask: its kind, its model code, the
// model object of the processor kind (null in the kinds whose frames carry the source numbers
// themselves), the model's folder under the program folder, the device-kind file and section the
// console's state is saved in, and the output cards of a separation device. The device profile
// answers it. UI thread only.
class CurrentDevice : public DeviceIdentity
{
public:
    virtual DeviceType_State* ModelObject() const = 0;
    // The program's folder followed by the current model's folder.
    virtual QString ModelConfigFolder() const = 0;
    // The processor kind with a model code of the new generation.
    virtual bool IsNewGeneration() const = 0;
    // The device-kind INI file below the program folder, and its section.
    virtual QString KindIniPath() const = 0;
    virtual QString KindIniSection() const = 0;
    // The output cards of a separation device, and the count the hardware upgrade is offered.
    virtual int OutputCardCount() const = 0;
    virtual int UpgradeOutputCardCount() const = 0;
};
