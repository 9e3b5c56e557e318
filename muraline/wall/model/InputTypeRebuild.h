#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "device/SourceRef.h"

#include <QStringList>

class DeviceType_State;
class WallWindowList;

// The card variant that the rebuild of the windows after an input-type change goes by, from the
// input type names (input n at n - 1): on the 7Y7 branch (codes 33 to 36) 1 when input 5 is
// "HDDP4K"; on codes 20 to 22, 24 to 26 and 30 by the cards in slots 7 to 9 (0 to 3); 0 for every
// other model. Names compare without regard to case; a missing name matches nothing.
int InputCardVariant(ModelCode code, const QStringList& inputTypes);

// After an input-type change, in the processor kind only: the model rebuilds the windows that the
// change affects, for the current source's number and the card variant of the types.
void RebuildWindowsForInputType(DeviceKind kind, ModelCode code, const DeviceType_State* model,
                                const QStringList& inputTypes, const SourceRef& currentSource,
                                WallWindowList* windows);
