#pragma once

#include "ChannelBuffers.h"
#include "WarpSnapshot.h"

namespace meshbend {

inline constexpr int kHistoryDepth = 8;
inline constexpr int kNoSelection = -1;

enum TwoPointState
{
    kTwoPointIdle = 0,
    kTwoPointArmed = 1,
    kTwoPointFirstTaken = 2,
};

// Everything the library keeps for one projector channel.
struct WarpChannelState
{
    // Snapshot 0 is the live state; 1 to kHistoryDepth are the undo history, newest first.
    WarpSnapshot snapshots[kHistoryDepth + 1];

    int reserved = 0;
    int videoFlag = 0;
    int editMode = 1; // 1 grid editing, 2 and above blend-band editing, 0 neither
    int gridRows = 0;
    int gridColumns = 0;
    int cellRows = 0;
    int cellColumns = 0;
    int pointHeld = 0; // published through select_valid_dll
    int undoCount = 0; // grabs since the channel was created; never decreases
    int blendDragStartX = 0;
    int selectedRow = kNoSelection;
    int selectedColumn = kNoSelection;
    int selectedGuide = kNoSelection;
    ChannelBuffers buffers;
    int twoPointState = kTwoPointIdle;
    int firstPointColumn = 0;
    int firstPointRow = 0;
    float rotationAngle = 0.0f; // degrees
    float zoomValue = 0.0f;
    bool rotated = false;
    bool zoomed = false;
    bool keystoneCornersOn = true; // corner grid points move the keystone
    int windowX = 0;
    int windowY = 0;
    int windowWidth = kModelWidth;
    int windowHeight = kModelHeight;
    bool autoFormat = true;
    bool cropAdjust = false;
    signed char inputFormatCode = 0;
    float arrowStep = 0.6f;
    bool lineDrag = false; // the shift flag of the latest on_keyboard call

    WarpSnapshot& Live() { return snapshots[0]; }
    const WarpSnapshot& Live() const { return snapshots[0]; }
};

} // namespace meshbend
