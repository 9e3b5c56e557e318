/*
 * Creates model objects through the create function of their table row, and swaps the current one
 * when a hello answer names a model.
 */
#include "models/ModelFactory.h"

#include "models/DeviceType_State.h"
#include "models/ModelTraits.h"

std::unique_ptr<DeviceType_State> CreateDeviceType(ModelCode code)
{
    // ModelTraitsOf is asked only for codes known to have a row.
    if (FindModelCode(code) == nullptr) {
        return nullptr;
    }
    return ModelTraitsOf(code).create();
}

std::optional<ModelCode> ReplaceModelForHello(int helloIndex, int variant,
                                              std::unique_ptr<DeviceType_State>& current)
{
    const std::optional<ModelCode> code = ModelCodeFromHello(helloIndex, variant);
    if (code) {
        // Host() returns a reference into the old object, which the assignment below destroys, so
        // the host is copied first.
        const ModelHost host = current ? current->Host() : ModelHost();
        current = CreateDeviceType(*code);
        if (current) {
            current->SetHost(host);
        }
    }
    return code;
}
