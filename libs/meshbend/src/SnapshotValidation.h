#pragma once

#include "WarpSnapshot.h"

namespace meshbend {

// Whether every point, the keystone and the guide points are finite and within the coordinate
// limit: what an edit must leave behind.
bool GeometryWithinLimits(const WarpSnapshot& snapshot);

// Why a snapshot read from a file must not become the live state: a number that is not finite, a
// setting outside its range, or grid points that do not sit on the lattice of the stored shift.
// Null when the snapshot is sound.
const char* FindSnapshotFault(const WarpSnapshot& snapshot);

} // namespace meshbend
