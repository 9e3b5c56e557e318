#pragma once

#include "device/ModelCode.h"

#include <optional>

struct ScreenLayout;

// What a separation-family model allows: windows per output, usable sources and cores, and the
// wall it drives (rows x columns of outputs, output ports).
struct SeparationLimits
{
    ModelCode code;
    int windowsPerOutput;
    int sources;
    int cores;
    int rows;
    int columns;
    int outputPorts;
};

// The limits of a separation model (codes 101 to 109); none for any other code.
std::optional<SeparationLimits> FindSeparationLimits(ModelCode code);

// Every output 1920 x 1080 at the start resolution with mid colours and the brightness syncs on,
// in mode 1; the grid is kept, the totals follow it.
void PresetOutputs(ScreenLayout& layout);

// The video-wall kind's starting wall: 16 output ports, 2 x 2 outputs of 1920 x 1080.
void PresetVideoWallLayout(ScreenLayout& layout);

// The separation kind's starting wall for the model: the model's grid, ports and window limit
// with one screen group, every output 1920 x 1080. A code outside the family keeps the grid, the
// ports, the window limit and the group count and takes the rest.
void PresetSeparationLayout(ModelCode code, ScreenLayout& layout);
