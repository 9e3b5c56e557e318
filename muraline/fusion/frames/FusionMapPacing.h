#pragma once

#include <chrono>

// How long a fusion controller is given between two pieces of a warp map. The pacing number
// rises with every transfer (the controllers need more time as they fill), and each transfer
// counts in the device's map count, which the controller's pacing reset sets back to 0.
namespace FusionMapPacing {

inline constexpr int kDefault = 20000;

// The pacing of a transfer about to go out, after sendCount earlier transfers: the first one
// lowers an even number above 4000 by 2000; each later one raises a number below 40000 by 3001.
int Next(int pacing, int sendCount);

// The gap after each map piece: one pacing unit stands for 100 ns (the time a yield of the
// processor used to take), so 18000 is 1.8 ms and 42008 is 4.2 ms; a number of 0 or less gives
// no gap, and no gap exceeds kLongestGap.
inline constexpr std::chrono::microseconds kLongestGap{50000};
std::chrono::microseconds Gap(int pacing);

} // namespace FusionMapPacing
