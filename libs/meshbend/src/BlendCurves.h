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

// The share of full brightness (0 to 1) that a band passes at position t, 0 at its inner end and 1
// at its outer end: the law of BlendCurve evaluated directly instead of at sixteen points.
class BandShading
{
public:
    BandShading(float gamma, float blackRemoval);

    float At(float t) const;

private:
    float m_power[kCurvePoints + 1];
    float m_gamma;
    float m_blackRemoval;
};

} // namespace meshbend
