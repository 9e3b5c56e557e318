#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// What a command asks for after it has changed the state, performed in this order.
enum FollowUp : unsigned
{
    kFollowCurves = 1u << 0,       // regenerate the four sides' blend curves
    kFollowRebuild = 1u << 1,      // rebuild lattice, map and preview
    kFollowResetRebuild = 1u << 2, // the same with the grid back on its lattice
    kFollowEncode = 1u << 3,       // encode and publish the map
};

// Runs the key or numeric command that code names on the channel and returns its follow-ups
// (FollowUp bits); a code that names no command changes nothing and asks for none.
unsigned RunCommand(int channel, WarpChannelState& state, unsigned code);

} // namespace meshbend
