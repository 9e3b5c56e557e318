#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// What a command asks for after it has changed the state, performed in this order.
enum FollowUp : unsigned
{
    kFollowCurves = 1u << 0,       // regenerate the four sides' blend curves
    kFollowRebuild = 1u << 1,      // rebuild lattice, map and preview
    kFollowResetRebuild = 1u << 2, // the same with the grid back on its lattice
    kFollowWindow = 1u << 3,       // stretch the output window over the map
    kFollowEncode = 1u << 4,       // encode and publish the map
};

// Runs the key or numeric command that code names on the channel and returns its follow-ups
// (FollowUp bits); a code that names no command changes nothing and asks for none. Without ctrl an
// arrow key nudges the selected point; with ctrl, or with no point selected, the left and right
// arrows adjust the blend widths instead.
unsigned RunCommand(int channel, WarpChannelState& state, unsigned code, bool ctrl);

} // namespace meshbend
