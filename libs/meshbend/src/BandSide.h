#pragma once

#include "ModelSpace.h"
#include "WarpSnapshot.h"

#include <cstdint>

namespace meshbend {

enum Side
{
    kSideLeft = 0,
    kSideRight = 1,
    kSideTop = 2,
    kSideBottom = 3,
};

// The settings of one blend band, so that code treating the four sides alike reads them from one
// table instead of repeating itself per side.
struct BandSide
{
    std::int32_t WarpSnapshot::*on;
    float WarpSnapshot::*width;
    float WarpSnapshot::*blackRemoval;
    float WarpSnapshot::*gamma;
    float maxWidth;
};

inline constexpr float kMaxGamma = 31.0f;
inline constexpr float kMaxBlackRemoval = 199.0f;

// Indexed by Side.
inline constexpr BandSide kBandSides[kSideCount] = {
    {&WarpSnapshot::leftBandOn, &WarpSnapshot::leftBandWidth, &WarpSnapshot::leftBlackRemoval,
     &WarpSnapshot::leftGamma, float(kModelWidth)},
    {&WarpSnapshot::rightBandOn, &WarpSnapshot::rightBandWidth, &WarpSnapshot::rightBlackRemoval,
     &WarpSnapshot::rightGamma, float(kModelWidth)},
    {&WarpSnapshot::topBandOn, &WarpSnapshot::topBandWidth, &WarpSnapshot::topBlackRemoval,
     &WarpSnapshot::topGamma, float(kModelHeight)},
    {&WarpSnapshot::bottomBandOn, &WarpSnapshot::bottomBandWidth, &WarpSnapshot::bottomBlackRemoval,
     &WarpSnapshot::bottomGamma, float(kModelHeight)},
};

} // namespace meshbend
