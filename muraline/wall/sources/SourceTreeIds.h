#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

// The control ids of the trees the view reads and writes, and which source tree serves which
// device kind and model.
namespace SourceTreeIds {

inline constexpr int ID_SOURCE_TREE = 32828;       // older processors, video wall, blending
inline constexpr int ID_SOURCE_TREE_729 = 32829;   // codes 20 to 22, 24 to 26
inline constexpr int ID_SOURCE_TREE_CARDS = 32830; // codes 23, 27, 30, 33 to 36
inline constexpr int ID_SOURCE_TREE_SEPARATION = 32831;
inline constexpr int ID_USER_MODE_TREE = 32832;    // 200 user modes
inline constexpr int ID_USER_MODE_TREE_32 = 32833; // the second mode tree, 32 user modes
inline constexpr int ID_OSD_TREE = 32834;
inline constexpr int ID_LAYOUT_LOOP_TREE = 32683;  // separation codes 104 to 109
inline constexpr int ID_SOURCE_GROUP_TREE = 32684; // separation codes 104 to 109

// The outlook page that holds the source-group tree.
inline constexpr int kSourceGroupPage = 17;

// The source tree of the kind and model.
int GetSourceTreeId(DeviceKind kind, ModelCode model);

// Whether the separation model has the tour trees (codes 104 to 109).
bool HasTourTrees(DeviceKind kind, ModelCode model);

} // namespace SourceTreeIds
