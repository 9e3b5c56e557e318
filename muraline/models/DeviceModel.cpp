#include "models/DeviceModel.h"

#include "models/ModelCodes.h"

bool IsNewGenerationModel(const DeviceStateMirror& state)
{
    return state.m_deviceKind == DeviceKind::Processor &&
           IsNewGenerationModelCode(state.m_modelCode);
}
