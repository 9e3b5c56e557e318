#pragma once

#include "device/ModelCode.h"

// The fixed source pairs of the 711 (codes 13 to 15) and 707 (28, 29) families that the device
// cannot show side by side: whether a window on newSource may join a wall whose first other
// visible window shows shownSource. Sources outside a family's table are not limited by it.
namespace SourceCompatibility {

// Whether the model has a table at all.
bool HasTable(ModelCode model);
// Whether a new window is compared too (the 711 family), not only a window being changed.
bool ComparesNewWindows(ModelCode model);
// The 707 family refuses its input 7 in any case.
bool IsAlwaysRefused(ModelCode model, int newSource);
bool AreCompatible(ModelCode model, int shownSource, int newSource);

} // namespace SourceCompatibility
