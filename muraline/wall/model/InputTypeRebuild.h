#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "device/SourceRef.h"

#include <QStringList>

class DeviceType_State;
class WallWindowList;

// After an input-type change, in the processor kind only: the model rebuilds the windows that the
// change affects, for the current source's number and the card variant of the types.
void RebuildWindowsForInputType(DeviceKind kind, ModelCode code, const DeviceType_State* model,
                                const QStringList& inputTypes, const SourceRef& currentSource,
                                WallWindowList* windows);
