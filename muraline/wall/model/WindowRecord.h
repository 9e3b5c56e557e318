#pragma once

#include "device/IntRect.h"
#include "device/SourceRef.h"
#include "wall/model/WindowAttributes.h"

#include <cstdint>

// Everything a wall window is built from in one call: where it is drawn, which wall, layer and
// number it has, its source and place on the wall, and its attributes. A plain value.
struct WindowRecord
{
    IntRect canvasRect; // canvas pixels
    ColorRef colour = 0;
    std::int32_t wallNumber = 0; // screen group 1 to 8
    std::int32_t layerIndex = 0;
    std::uint8_t hidden = 0;       // a hidden companion keeps the geometry before full screen
    CanvasArea canvasArea;         // the drawing the canvas rectangle was computed for
    std::int32_t windowNumber = 0; // on its wall, from 1
    SourceRef source;
    std::int32_t auxValue = 0;
    IntRect wallRect; // wall pixels
    WindowAttributes attributes;

    bool operator==(const WindowRecord&) const = default;
};
