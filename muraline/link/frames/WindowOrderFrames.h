#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QString>

// The short frames that tell a video-wall or separation device to restack or empty a wall. Each
// returns the complete frame text for the caller to send; none checks the link. Numbers are
// written as one byte each (cut to 0 to 255).

// Raises (top) or lowers a window of a wall: command 6A or 6B. The separation models that number
// windows per wall (101, 102, 106 to 109) take 01, the wall - 1 and the window - 1; every other
// model 01, the window - 1 and 00.
QString BuildWindowOrderFrame(DeviceKind kind, ModelCode code, bool top, int wallNumber,
                              int windowNumber);

// Closes every window of the wall: command 69 with 01, the wall - 1 and 00.
QString BuildCloseWallFrame(DeviceKind kind, ModelCode code, int wallNumber);
