/*
 * Works out the pacing number of the next map transfer and turns such a number into a wait.
 */
#include "fusion/frames/FusionMapPacing.h"

#include <algorithm>

namespace FusionMapPacing {

namespace {

constexpr int kFirstLowered = 4000;
constexpr int kFirstDrop = 2000;
constexpr int kRiseBelow = 40000;
constexpr int kRise = 3001;
constexpr int kUnitsPerMicrosecond = 10;

} // namespace

int Next(int pacing, int sendCount)
{
    if (sendCount == 0 && pacing > kFirstLowered && pacing % 2 == 0) {
        return pacing - kFirstDrop;
    }
    // From 20000 the first transfer gives 18000, the next 21001, and so on to 39007 and 42008,
    // where the rise stops.
    if (sendCount > 0 && pacing < kRiseBelow) {
        return pacing + kRise;
    }
    return pacing;
}

std::chrono::microseconds Gap(int pacing)
{
    const std::chrono::microseconds gap(std::max(pacing, 0) / kUnitsPerMicrosecond);
    return std::min(gap, kLongestGap);
}

} // namespace FusionMapPacing
