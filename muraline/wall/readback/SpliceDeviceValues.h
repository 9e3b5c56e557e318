#pragma once

#include "models/ScreenLayout.h"

#include <array>

// The settings of a video-wall or separation device that its state reply carries and that have
// no other home in the console yet: the commands that edit them read them here.
struct SpliceDeviceValues
{
    int colourSpace = 0; // the value of the colour-space command
    // Contrast red, green, blue of every output cell, all walls' cells in wall order (the
    // brightness is the layout's cell colour texts).
    std::array<std::array<int, 3>, ScreenLayout::kCellCapacity> cellContrast = {};
};
