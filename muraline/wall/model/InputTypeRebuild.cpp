/*
 * Hands an input-type change to the model object, which does the rebuilding; without a model or
 * outside the processor kind the windows are left alone.
 */
#include "wall/model/InputTypeRebuild.h"

#include "models/DeviceType_State.h"
#include "models/WindowRebuild.h"

void RebuildWindowsForInputType(DeviceKind kind, ModelCode code, const DeviceType_State* model,
                                const QStringList& inputTypes, const SourceRef& currentSource,
                                WallWindowList* windows)
{
    if (kind != DeviceKind::Processor || model == nullptr) {
        return;
    }
    model->RebuildWindows(windows, currentSource.sourceNumber,
                          WindowRebuild::CardVariant(code, inputTypes));
}
