#pragma once

#include "wall/commands/WallEnvironment.h"

class WallTrees;

// The wall environment with the wall's window-opening rules as its admission, unless one was
// handed in (tests hand in their own). The rules are read anew at each check, so that they follow
// the current device, model and wall; the trees must outlive the environment.
WallEnvironment WithSessionAdmission(WallEnvironment environment, const WallTrees& trees);
