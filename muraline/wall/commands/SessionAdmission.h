#pragma once

#include "wall/commands/WallEnvironment.h"

class WallSession;

// The wall environment with the session's window-opening rules as its admission, unless one was
// handed in (tests hand in their own). The rules are read anew at each check, so that they follow
// the current device, model and wall.
WallEnvironment WithSessionAdmission(WallEnvironment environment, const WallSession& session);
