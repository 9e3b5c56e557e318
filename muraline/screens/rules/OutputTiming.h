#pragma once

#include "models/TimingBlock.h"

#include <optional>

// The output timing of a custom output format: generated from its size so that it runs at about
// 60 Hz, and the pixel limits a custom size is held to.
namespace OutputTiming {

// Most pixels of a custom format: with the large-limit flag set, and without.
inline constexpr int kPixelLimit = 2600000;
inline constexpr int kLargePixelLimit = 4608000;

int PixelLimit(bool large);
// Whether width x height stays within the pixel limit.
bool WithinPixelLimit(int width, int height, bool large);

// The timing for width x height: two fixed formats, otherwise the blanking of the pixel clock
// row of the size, with the vertical lines fitted to between 59.98 and 60 Hz. Nothing when the
// timing cannot hold the size: a negative size, or a width so large for its height that a porch
// would come out negative or the sync empty.
std::optional<TimingBlock> Generate(int width, int height);

// The largest width up to width that Generate holds at this height; 0 when there is none.
int LargestWidth(int width, int height);

// The timing to keep for width x height: current when its active size is that size, otherwise
// a generated one. Nothing when a new one is needed and the size cannot have it.
std::optional<TimingBlock> Fit(const TimingBlock& current, int width, int height);

} // namespace OutputTiming
