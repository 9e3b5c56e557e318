#pragma once

#include "models/ModelTraits.h"

// A model class that answers from its row of the model table (the row of Code) and otherwise
// behaves as Base.
template <class Base, ModelCode Code>
class DeviceTypeRow : public Base
{
protected:
    const ModelTraits& Traits() const override { return ModelTraitsOf(Code); }
};
