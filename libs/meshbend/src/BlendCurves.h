#pragma once

#include "WarpSnapshot.h"

#include <array>
#include <cstdint>

namespace meshbend {

inline constexpr std::int32_t kCurveFull = 1024;

// The sixteen points (0 to 1024) of a blend curve from a side's gamma setting (0 to 31) and its
// black-band removal (0 to 199), in single precision as the controllers expect.
std::array<std::int32_t, kCurvePoints> BlendCurve(float gamma, float blackRemoval);

// Fills all four rows of every side's curves from that side's settings.
void GenerateBlendCurves(WarpSnapshot& snapshot);

} // namespace meshbend
