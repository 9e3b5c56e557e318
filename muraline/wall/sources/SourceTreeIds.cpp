/*
 * Maps a device kind and model code to the control id of its source tree. Only the processor kind
 * is split by model, and its unlisted codes share the general tree with video wall and edge
 * blending.
 */
#include "wall/sources/SourceTreeIds.h"

namespace SourceTreeIds {

int GetSourceTreeId(DeviceKind kind, ModelCode model)
{
    switch (kind) {
    case DeviceKind::Processor:
        switch (model) {
        case 20:
        case 21:
        case 22:
        case 24:
        case 25:
        case 26:
            return ID_SOURCE_TREE_729;
        case 23:
        case 27:
        case 30:
        case 33:
        case 34:
        case 35:
        case 36:
            return ID_SOURCE_TREE_CARDS;
        default:
            return ID_SOURCE_TREE;
        }
    case DeviceKind::Separation:
        return ID_SOURCE_TREE_SEPARATION;
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        break;
    }
    return ID_SOURCE_TREE;
}

bool HasTourTrees(DeviceKind kind, ModelCode model)
{
    // Both bounds are inclusive: 104 and 109 qualify, 103 and 110 do not.
    return kind == DeviceKind::Separation && model >= 104 && model <= 109;
}

} // namespace SourceTreeIds
