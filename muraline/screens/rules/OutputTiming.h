#pragma once

#include "models/TimingBlock.h"

// The output timing of a custom output format: generated from its size so that it runs at about
// 60 Hz, and the pixel limits a custom size is held to.
namespace OutputTiming {

// Most pixels of a custom format: with the large-limit flag set, and without.
inline constexpr int kPixelLimit = 2600000;
inline constexpr int kLargePixelLimit = 4608000;

int PixelLimit(bool large);
// Whether width x height stays within the pixel limit.
bool WithinPixelLimit(int width, int height, bool large);

// The timing for width x height (a negative side taken as 0): two fixed formats, otherwise the
// blanking of the pixel clock row of the size, with the vertical lines fitted to between 59.98
// and 60 Hz. Every size has one: where the row's clock leaves too little blanking, the timing
// keeps the least that holds a porch and a sync, and the fit takes off no more than the back
// porches hold, so that size runs below 60 Hz rather than with a negative porch.
TimingBlock Generate(int width, int height);

// The timing to keep for width x height: current when its active size is that size, otherwise
// a generated one.
TimingBlock Fit(const TimingBlock& current, int width, int height);

} // namespace OutputTiming
